#pragma once

#include "platform/foundation/Export.h"

#include <chrono>
#include <optional>
#include <string>

namespace net {

// The transfer settings of a session.
struct PLATFORM_API SessionConfiguration {
    // How long one request may take, from connecting to the last byte.
    std::chrono::milliseconds timeoutInterval = std::chrono::seconds(60);
    // Trust anchors: a PEM bundle file and a hashed certificate directory.
    // When absent the system's anchors apply.
    std::optional<std::string> certificateAuthorityFile;
    std::optional<std::string> certificateAuthorityDirectory;

    // The platform's default configuration. As for every OpenSSL program,
    // SSL_CERT_FILE and SSL_CERT_DIR replace the system's trust anchors
    // (libcurl does not read them itself).
    static SessionConfiguration standard();
};

} // namespace net
