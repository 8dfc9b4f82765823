#pragma once

#include "tools/loopback-https/HttpsServer.h"

#include <filesystem>
#include <memory>
#include <string>

namespace bench {

// What the whole-process widget benchmarks run against: a loopback HTTPS
// backend serving a widget body (with a server certificate of the
// loopback Pki), and the extension inside a companion app in
// a fresh temporary directory — executable, strings, assets, configuration,
// pinned certificate — with the credential stored. Sets XDG_DATA_HOME and
// SSL_CERT_FILE for the programs this process starts.
class BenchExtension {
public:
    // None when the server cannot start or the directory cannot be made.
    static std::unique_ptr<BenchExtension> create();
    ~BenchExtension();

    std::filesystem::path executable() const { return m_extension / "Dewdrop"; }
    const std::filesystem::path& root() const { return m_root; }
    // The widget request's URL, the trust anchors' file and the credential,
    // for curl to fetch what the widget fetches.
    std::string url() const { return m_server->baseUrl() + "plant/user/widget"; }
    const std::string& anchorsFile() const;
    const std::string& token() const { return m_token; }

    BenchExtension(const BenchExtension&) = delete;
    BenchExtension& operator=(const BenchExtension&) = delete;

private:
    BenchExtension() = default;

    std::filesystem::path m_root;
    std::filesystem::path m_extension;
    std::unique_ptr<loopback::HttpsServer> m_server;
    std::string m_token = "bench-token";
};

} // namespace bench
