#pragma once

namespace net {

// The codes by which the platform's URL loading reports a failed transfer.
// Callers compare against them (a time-out is -1001), so the values are fixed.
enum class UrlErrorCode : int {
    unknown = -1,
    cancelled = -999,
    badUrl = -1000,
    timedOut = -1001,
    unsupportedUrl = -1002,
    cannotFindHost = -1003,
    cannotConnectToHost = -1004,
    networkConnectionLost = -1005,
    badServerResponse = -1011,
    appTransportSecurityRequiresSecureConnection = -1022,
    dataLengthExceedsMaximum = -1103,
    secureConnectionFailed = -1200,
    serverCertificateUntrusted = -1202,
};

} // namespace net
