#pragma once

#include "platform/foundation/Export.h"
#include "platform/net/UrlErrorCode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace net {

// Why a request of a session failed: before it was sent, in the transfer, or
// when its response was validated or serialised.
class PLATFORM_API SessionError {
public:
    // Where the request failed, for a caller to act on.
    enum class Kind {
        invalidUrl,
        parameterEncodingFailed,
        invalidHeaderField,
        sessionTaskFailed,
        unacceptableStatusCode,
        unacceptableContentType,
        missingContentType,
        inputDataNilOrZeroLength,
    };

    // The address could not be parsed.
    static SessionError invalidUrl(std::string url);
    // The parameters could not be encoded into the request.
    static SessionError parameterEncodingFailed(std::string reason);
    // A header name that is not a token, or a value holding a line break, a
    // NUL or another control character: sent, it would add lines to the
    // request. The value is not kept (it may be a credential).
    static SessionError invalidHeaderField(std::string_view name);
    // The transfer failed: no connection, a time-out, a refused certificate.
    static SessionError sessionTaskFailed(UrlErrorCode code, std::string reason);
    // Validation refused the response's status code.
    static SessionError unacceptableStatusCode(int statusCode);
    // Validation refused the response's content type.
    static SessionError unacceptableContentType(std::vector<std::string> acceptable,
                                                std::string responseType);
    // Validation wanted a content type and the response had none.
    static SessionError missingContentType(std::vector<std::string> acceptable);
    // The response had no body where one was needed.
    static SessionError inputDataNilOrZeroLength();

    // Where the request failed.
    Kind kind() const { return m_kind; }

    // The HTTP status of a response refused for its status code; none for
    // every other failure.
    std::optional<int> responseCode() const;

    // The failure as a platform error code: the URL loading code of a failed
    // transfer (-1001 for a time-out) or of an invalid URL; 0 for failures of
    // a response that did arrive, of parameter encoding and of header fields.
    int code() const;

    // The failure for people, with its detail (never a header value).
    std::string description() const;

    // Same kind and detail.
    bool operator==(const SessionError&) const = default;

private:
    SessionError(Kind kind, std::string detail);

    Kind m_kind;
    std::string m_detail;
    UrlErrorCode m_urlErrorCode = UrlErrorCode::unknown;
    int m_statusCode = 0;
};

} // namespace net
