/*
 * Builds a fixed set of test certificate authorities: a root, an intermediate issued by that root,
 * and an unrelated foreign root. `issue` picks the signer from the request's issuer, or makes a
 * self-signed certificate. `anchorsFile` writes only the root certificate to a PEM file, once, on
 * its first call.
 */
#include "tools/loopback-https/Pki.h"

namespace loopback {

Pki::Pki(const std::string& name)
    : m_root(CertificateAuthority::create(name + " Root CA"))
    , m_intermediate(m_root.issueIntermediate(name + " Intermediate CA"))
    , m_foreignRoot(CertificateAuthority::create(name + " Foreign Root CA")) {}

// A function-local static is built once, on the first call, even when threads call it
// concurrently.
const Pki& Pki::shared() {
    static const Pki pki("Loopback Test");
    return pki;
}

const std::string& Pki::anchorsFile() const {
    // `call_once` means concurrent first callers write the file only once. Later calls return the
    // same path.
    std::call_once(m_anchorsWritten, [this] {
        m_anchors =
            std::make_unique<TemporaryPemFile>(std::vector<const X509*>{m_root.identity().certificate.get()});
    });
    return m_anchors->path();
}

TlsIdentity Pki::issue(const ServerCertificate& certificate) const {
    switch (certificate.issuer) {
    case Issuer::intermediate:
        return m_intermediate.issueServerCertificate(certificate.names, certificate.validity);
    case Issuer::root:
        return m_root.issueServerCertificate(certificate.names, certificate.validity);
    case Issuer::foreignRoot:
        return m_foreignRoot.issueServerCertificate(certificate.names, certificate.validity);
    // `itself` falls through to the self-signed certificate below.
    case Issuer::itself:
        break;
    }
    return CertificateAuthority::selfSignedServerCertificate(certificate.names, certificate.validity);
}

} // namespace loopback
