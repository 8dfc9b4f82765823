/*
 * Builds the backend's single shared network session, pinning certificates bundled with the
 * extension to the host of the configured base address. make logs configuration faults but still
 * builds a session. session() builds it once, from the context current at the first call, so a
 * context installed later does not change it.
 */
#include "backend/NetworkPinnedSslSession.h"

#include "backend/ExtensionContext.h"
#include "backend/NetworkLogger.h"
#include "platform/foundation/files/FileSystem.h"
#include "platform/foundation/formats/Url.h"

namespace dewdrop {

namespace {

// Reads the whole file and parses it as DER. An unreadable file, or bytes that do not parse, give
// none.
std::optional<net::Certificate> certificateAt(const std::filesystem::path& path) {
    auto bytes = foundation::readFileBytes(path);
    if (!bytes)
        return std::nullopt;
    return net::Certificate::fromDer(std::string(bytes->begin(), bytes->end()));
}

void logConfigurationFault(const std::string& reason) {
    NetworkLogger::shared().osLog().log(foundation::LogType::error,
                                        "Configuration cannot serve backend requests: %{PUBLIC}@", {reason});
}

} // namespace

std::vector<net::Certificate>
NetworkPinnedSslSession::pinnedCertificates(const foundation::Bundle& extensionBundle, const Config& config) {
    // The named ".der" resource is used alone when it exists and parses. Otherwise the scan
    // collects every certificate file with the listed extensions, each in both letter cases, such
    // as "crt" and "CRT".
    if (auto name = config.sslCertName()) {
        if (auto path = extensionBundle.pathForResource(*name, "der")) {
            if (auto certificate = certificateAt(*path))
                return {*certificate};
        }
    }
    std::vector<net::Certificate> certificates;
    for (const char* type : {"cer", "CER", "crt", "CRT", "der", "DER"}) {
        for (const auto& path : extensionBundle.pathsForResources(type)) {
            if (auto certificate = certificateAt(path))
                certificates.push_back(std::move(*certificate));
        }
    }
    return certificates;
}

std::string NetworkPinnedSslSession::pinnedHost(const Config& config) {
    auto base = config.awsBaseUrl();
    auto url = base ? foundation::Url::parse(*base) : std::nullopt;
    // A base that does not parse, or has no host, gives an empty host.
    return url ? url->host().value_or("") : "";
}

std::shared_ptr<net::Session> NetworkPinnedSslSession::make(const foundation::Bundle& extensionBundle,
                                                            const Config& config,
                                                            net::SessionConfiguration configuration) {
    if (auto fault = config.fault())
        logConfigurationFault(*fault);
    std::string host = pinnedHost(config);
    // This covers a base address that is present but yields no host. When the base is missing,
    // fault() has already reported it.
    if (host.empty() && config.awsBaseUrl())
        logConfigurationFault("\"awsBaseUrl\" has no host");

    auto evaluator = std::make_shared<net::PinnedCertificatesTrustEvaluator>(
        pinnedCertificates(extensionBundle, config),
        net::PinnedCertificatesTrustEvaluator::Options{
            .acceptSelfSignedCertificates = false, .performDefaultValidation = true, .validateHost = true});
    // Every host must be evaluated: a request to any host but the pinned one
    // is refused before it connects, so the bearer credential cannot go
    // elsewhere (a base address without its trailing slash glues the path
    // onto the host name).
    auto trust =
        std::make_shared<net::ServerTrustManager>(net::ServerTrustManager::Evaluators{{host, evaluator}},
                                                  /*allHostsMustBeEvaluated=*/true);
    return net::Session::create(std::move(configuration), std::move(trust));
}

std::shared_ptr<net::Session> NetworkPinnedSslSession::session() {
    static const std::shared_ptr<net::Session> shared = [] {
        auto context = ExtensionContext::current();
        return make(*context->bundle, *context->config);
    }();
    return shared;
}

} // namespace dewdrop
