#pragma once

#include "backend/Config.h"
#include "platform/foundation/files/Bundle.h"
#include "platform/net/Certificate.h"
#include "platform/net/Session.h"

#include <memory>
#include <string>
#include <vector>

namespace dewdrop {

// The one HTTP session of the backend client. It trusts the configured backend
// host only when the host's valid chain holds a certificate pinned in the
// extension's bundle, and it talks to no other host at all.
class NetworkPinnedSslSession {
public:
    NetworkPinnedSslSession() = delete;

    // The session of this process, built on first use from the extension's
    // own bundle and configuration, and kept.
    static std::shared_ptr<net::Session> session();

    // A session pinned as the extension in `extensionBundle` with `config`
    // would be. Logs a configuration that cannot serve requests.
    static std::shared_ptr<net::Session>
    make(const foundation::Bundle& extensionBundle, const Config& config,
         net::SessionConfiguration configuration = net::SessionConfiguration::standard());

    // The certificate named by "sslCertName" (type "der"), or failing that
    // every certificate file of the bundle that converts; possibly none.
    static std::vector<net::Certificate> pinnedCertificates(const foundation::Bundle& extensionBundle,
                                                            const Config& config);

    // The host of "awsBaseUrl", or the empty text.
    static std::string pinnedHost(const Config& config);
};

} // namespace dewdrop
