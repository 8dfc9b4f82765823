/*
 * Builds the default configuration: the default time and size limits, with trust anchor locations
 * taken from the SSL_CERT_FILE and SSL_CERT_DIR environment values.
 */
#include "platform/net/SessionConfiguration.h"

#include "platform/foundation/process/Environment.h"

namespace net {

SessionConfiguration SessionConfiguration::standard() {
    SessionConfiguration configuration;
    configuration.certificateAuthorityFile = foundation::environmentValue("SSL_CERT_FILE");
    configuration.certificateAuthorityDirectory = foundation::environmentValue("SSL_CERT_DIR");
    return configuration;
}

} // namespace net
