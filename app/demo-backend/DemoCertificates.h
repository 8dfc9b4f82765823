#pragma once

#include "tools/loopback-https/TlsIdentity.h"

#include <expected>
#include <filesystem>
#include <string>

namespace demo {

// The demo's certificates in one directory: the authority's certificate
// ("ca.pem", the clients' trust anchor), the server's certificate for
// 127.0.0.1 ("server.pem", and "server.der" to pin) and its key ("server.key",
// readable by the owner only). The authority's key is never written: a new
// server certificate comes with a new authority.
class DemoCertificates {
public:
    explicit DemoCertificates(std::filesystem::path directory)
        : m_directory(std::move(directory)) {}

    // Makes the files unless a server certificate is there that stays valid for
    // at least another hour.
    std::expected<void, std::string> ensure() const;
    std::expected<loopback::TlsIdentity, std::string> serverIdentity() const;

    std::filesystem::path authorityFile() const { return m_directory / "ca.pem"; }
    std::filesystem::path certificateFile() const { return m_directory / "server.pem"; }
    std::filesystem::path keyFile() const { return m_directory / "server.key"; }
    std::filesystem::path pinnedFile() const { return m_directory / "server.der"; }

private:
    bool isUsable() const;
    std::expected<void, std::string> generate() const;

    std::filesystem::path m_directory;
};

} // namespace demo
