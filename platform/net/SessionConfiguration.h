#pragma once

#include "platform/foundation/Export.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace net {

// The transfer settings of a session.
struct PLATFORM_API SessionConfiguration {
    // How long a request may go without data (connecting, or between two
    // pieces of the response) before it fails as timed out.
    std::chrono::milliseconds timeoutInterval = std::chrono::seconds(60);
    // How long one request may take in all, however steadily data arrives, so
    // that a server dripping a byte now and then cannot hold it for ever.
    std::chrono::milliseconds resourceTimeoutInterval = std::chrono::seconds(300);
    // The longest response body accepted; a longer one fails the request
    // (dataLengthExceedsMaximum) as soon as it is known to be longer.
    std::size_t maximumResponseBodyLength = 4 * 1024 * 1024;
    // Trust anchors: a PEM bundle file and a hashed certificate directory.
    // When absent the system's anchors apply.
    std::optional<std::string> certificateAuthorityFile;
    // The hashed certificate directory of the trust anchors.
    std::optional<std::string> certificateAuthorityDirectory;

    // The platform's default configuration. As for every OpenSSL program,
    // SSL_CERT_FILE and SSL_CERT_DIR replace the system's trust anchors
    // (libcurl does not read them itself).
    static SessionConfiguration standard();
};

} // namespace net
