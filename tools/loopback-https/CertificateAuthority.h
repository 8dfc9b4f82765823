#pragma once

#include "tools/loopback-https/TlsIdentity.h"

#include <string>
#include <vector>

namespace loopback {

// When a certificate is valid, in seconds from the moment it is made.
struct CertificateValidity {
    long notBefore = -3600;
    long notAfter = 24 * 3600;

    // Ended a day ago.
    static constexpr CertificateValidity expired() { return {.notBefore = -2 * 86400, .notAfter = -86400}; }
    // Begins in a day.
    static constexpr CertificateValidity notYetValid() { return {.notBefore = 86400, .notAfter = 2 * 86400}; }
};

// A certificate authority made at run time (EC P-256 keys, SHA-256
// signatures, valid from an hour ago for a day). Programs take theirs from
// Pki (Pki.h), which holds the authorities and issues from them.
//
// Names that parse as an IP address become IP subject alternative names, the
// others DNS names.
class CertificateAuthority {
public:
    static CertificateAuthority create(const std::string& commonName);

    CertificateAuthority issueIntermediate(const std::string& commonName) const;
    TlsIdentity issueServerCertificate(const std::vector<std::string>& names,
                                       CertificateValidity validity = {}) const;

    // A server certificate signed by its own key, outside any authority.
    static TlsIdentity selfSignedServerCertificate(const std::vector<std::string>& names,
                                                   CertificateValidity validity = {});

    // The authority's own certificate and key; `chain` holds the
    // intermediates between it and the root.
    const TlsIdentity& identity() const { return m_identity; }

private:
    explicit CertificateAuthority(TlsIdentity identity)
        : m_identity(std::move(identity)) {}

    TlsIdentity m_identity;
};

} // namespace loopback
