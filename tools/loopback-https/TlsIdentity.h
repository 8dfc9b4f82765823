#pragma once

#include "platform/net/openssl/OpenSslHandles.h"

#include <string>
#include <vector>

namespace loopback {

// A certificate with its private key and the intermediate certificates a
// server sends after it (the root is never sent). Certificates and keys are
// immutable once made: a copy shares them.
struct TlsIdentity {
    net::openssl::X509Handle certificate;
    net::openssl::PrivateKeyHandle key;
    std::vector<net::openssl::X509Handle> chain;

    TlsIdentity() = default;
    TlsIdentity(net::openssl::X509Handle certificate, net::openssl::PrivateKeyHandle key,
                std::vector<net::openssl::X509Handle> chain = {});
    TlsIdentity(const TlsIdentity& other);
    TlsIdentity& operator=(const TlsIdentity& other);
    TlsIdentity(TlsIdentity&&) noexcept = default;
    TlsIdentity& operator=(TlsIdentity&&) noexcept = default;
    ~TlsIdentity() = default;

    // The certificate alone, DER-encoded (what a bundle pins).
    std::string der() const;
    // The certificate alone, PEM-encoded (what a trust-anchor file holds).
    std::string pem() const;
    // The private key, PEM-encoded and unencrypted (what a server reads at start).
    std::string keyPem() const;
};

// Another owner of each certificate of `certificates`.
std::vector<net::openssl::X509Handle> shared(const std::vector<net::openssl::X509Handle>& certificates);

} // namespace loopback
