#pragma once

#include "tools/loopback-https/CertificateAuthority.h"
#include "tools/loopback-https/TemporaryPemFile.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace loopback {

// Who signs a server certificate.
enum class Issuer {
    intermediate, // the chain the clients trust, as a real server sends it
    root,         // the trusted root itself: a server that sends no chain
    itself,       // self-signed, outside any authority
    foreignRoot,  // a root no client trusts
};

// A server certificate to issue: the names it holds (IP addresses as IP
// names, the others as DNS names), when it is valid and who signs it.
struct ServerCertificate {
    std::vector<std::string> names{"127.0.0.1", "localhost"};
    CertificateValidity validity{};
    Issuer issuer = Issuer::intermediate;
};

// The one place that makes the certificates of loopback HTTPS, for the tests,
// the benchmarks and the demo backend: a root authority the clients trust
// (as the file `anchorsFile`), an intermediate under it, a foreign root no
// client trusts, and server identities issued for the names asked. A server
// certificate's DER form (`TlsIdentity::der`) is what a bundle pins.
//
//     const auto& pki = loopback::Pki::shared();
//     auto server = loopback::HttpsServer::start(pki.issue());
//     setenv("SSL_CERT_FILE", pki.anchorsFile().c_str(), 1);
//     auto expired = pki.issue({.validity = loopback::CertificateValidity::expired()});
class Pki {
public:
    // Authorities named "<name> Root CA", "<name> Intermediate CA" and
    // "<name> Foreign Root CA".
    explicit Pki(const std::string& name);

    // The one of this program, made on first use.
    static const Pki& shared();

    const CertificateAuthority& root() const { return m_root; }
    const CertificateAuthority& intermediate() const { return m_intermediate; }
    const CertificateAuthority& foreignRoot() const { return m_foreignRoot; }

    // A PEM file of the root alone, made on first use and removed with the
    // object: what SSL_CERT_FILE or curl's --cacert names.
    const std::string& anchorsFile() const;

    TlsIdentity issue(const ServerCertificate& certificate = {}) const;

    Pki(const Pki&) = delete;
    Pki& operator=(const Pki&) = delete;

private:
    CertificateAuthority m_root;
    CertificateAuthority m_intermediate;
    CertificateAuthority m_foreignRoot;
    mutable std::once_flag m_anchorsWritten;
    mutable std::unique_ptr<TemporaryPemFile> m_anchors;
};

} // namespace loopback
