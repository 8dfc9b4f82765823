#pragma once

#include "tools/loopback-https/Pki.h"

namespace loopback {

// The server identities the TLS and pinning tests present, issued once per
// test program by Pki::shared(): two the clients trust, and one for each way
// a server must fail the client's check.
struct TestCertificates {
    const Pki& pki = Pki::shared();
    const CertificateAuthority& root = pki.root();
    const CertificateAuthority& intermediate = pki.intermediate();
    const CertificateAuthority& foreignRoot = pki.foreignRoot();

    // Trusted, for 127.0.0.1 and localhost: the one the tests pin.
    TlsIdentity pinnedLeaf = pki.issue();
    // Trusted as well, another key: valid but not pinned.
    TlsIdentity otherLeaf = pki.issue();
    TlsIdentity wrongHostLeaf = pki.issue({.names = {"wrong.example"}});
    TlsIdentity selfSigned = pki.issue({.names = {"127.0.0.1"}, .issuer = Issuer::itself});
    TlsIdentity foreignLeaf = pki.issue({.names = {"127.0.0.1"}, .issuer = Issuer::foreignRoot});
    TlsIdentity expiredLeaf = pki.issue({.names = {"127.0.0.1"}, .validity = CertificateValidity::expired()});
    TlsIdentity notYetValidLeaf =
        pki.issue({.names = {"127.0.0.1"}, .validity = CertificateValidity::notYetValid()});
    // A self-signed leaf that sends a copy of the pinned leaf along as if it
    // were part of its chain.
    TlsIdentity impostor = [this] {
        TlsIdentity identity = selfSigned;
        identity.chain.push_back(net::openssl::X509Handle::retain(pinnedLeaf.certificate.get()));
        return identity;
    }();

    static const TestCertificates& shared() {
        static const TestCertificates certificates;
        return certificates;
    }
};

} // namespace loopback
