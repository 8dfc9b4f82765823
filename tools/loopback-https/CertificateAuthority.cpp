/*
 * Makes X.509 certificates with OpenSSL for tests: self-signed roots, intermediates, server
 * certificates issued by an authority and self-signed server certificates. Every path takes a
 * fresh P-256 key, builds a v3 certificate with a random serial, a validity window, an O and CN
 * subject and key identifier extensions, adds the extensions of its role, then signs with SHA-256
 * using the issuer's key, or its own when there is no issuer. Issued identities carry the
 * intermediates above them from chainBelow; the root itself is never placed in a chain.
 */
#include "tools/loopback-https/CertificateAuthority.h"

#include <arpa/inet.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace loopback {

using net::openssl::PrivateKeyHandle;
using net::openssl::X509Handle;

namespace {

PrivateKeyHandle newKey() {
    // EVP_EC_gen gives null when generation fails, which becomes an exception here.
    PrivateKeyHandle key{EVP_EC_gen("P-256")};
    if (!key)
        throw std::runtime_error("cannot generate a key");
    return key;
}

bool isIpAddress(const std::string& name) {
    // Sized for an IPv6 address, which is also large enough for IPv4.
    unsigned char address[sizeof(struct in6_addr)];
    return inet_pton(AF_INET, name.c_str(), address) == 1 || inet_pton(AF_INET6, name.c_str(), address) == 1;
}

// Adds one extension from its text form. The context names both issuer and subject, so "hash" and
// "keyid:always" can read their keys; no configuration database is used. X509_add_ext copies the
// extension, and the handle frees this one.
void addExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    const net::openssl::X509ExtensionHandle extension{
        X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str())};
    if (!extension)
        throw std::runtime_error("cannot make extension " + value);
    X509_add_ext(certificate, extension.get(), -1);
}

// A certificate for `key` named `commonName`, not yet signed. Without an
// issuer it is its own issuer.
X509Handle newCertificate(const std::string& commonName, const PrivateKeyHandle& key, X509* issuer,
                          CertificateValidity validity = {}) {
    X509Handle certificate{X509_new()};
    // Version numbers count from zero, so 2 makes a version 3 certificate, which the extensions
    // need.
    X509_set_version(certificate.get(), 2);

    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    // Clearing the top bit keeps the ASN.1 integer positive, leaving 127 random bits.
    serial[0] &= 0x7F;
    const net::openssl::BigNumberHandle number{BN_bin2bn(serial, sizeof serial, nullptr)};
    BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate.get()));

    // Offsets from now in seconds: the defaults give notBefore an hour ago and notAfter a day from
    // now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), validity.notBefore);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), validity.notAfter);
    X509_set_pubkey(certificate.get(), key.get());

    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>("Loopback Test"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    // Without an issuer the issuer name is the subject name, which makes the certificate
    // self-issued.
    X509_set_issuer_name(certificate.get(), issuer ? X509_get_subject_name(issuer) : name);
    // The subject key identifier is added before the authority key identifier, which reads the
    // issuer; for a self-issued certificate that issuer is this certificate.
    addExtension(certificate.get(), issuer ? issuer : certificate.get(), NID_subject_key_identifier, "hash");
    addExtension(certificate.get(), issuer ? issuer : certificate.get(), NID_authority_key_identifier,
                 "keyid:always");
    return certificate;
}

void sign(const X509Handle& certificate, const PrivateKeyHandle& key) {
    // X509_sign returns the signature length, or zero or less on failure.
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) <= 0)
        throw std::runtime_error("cannot sign a certificate");
}

void addServerExtensions(X509* certificate, X509* issuer, const std::vector<std::string>& names) {
    std::string alternativeNames;
    for (const auto& name : names) {
        if (!alternativeNames.empty())
            alternativeNames += ",";
        alternativeNames += (isIpAddress(name) ? "IP:" : "DNS:") + name;
    }
    // A critical CA:FALSE keeps the server certificate from being accepted as an issuer.
    addExtension(certificate, issuer, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate, issuer, NID_key_usage, "critical,digitalSignature");
    addExtension(certificate, issuer, NID_ext_key_usage, "serverAuth");
    // With no names, no subject alternative name extension is added at all.
    if (!alternativeNames.empty())
        addExtension(certificate, issuer, NID_subject_alt_name, alternativeNames);
}

void addAuthorityExtensions(X509* certificate, X509* issuer) {
    addExtension(certificate, issuer, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate, issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
}

// The certificates a holder presents above its own: none under a root, otherwise the issuer
// followed by its chain. For root, A issued by root, and B issued by A, a server certificate from
// B gets [B, A].
std::vector<X509Handle> chainBelow(const TlsIdentity& issuer, bool issuerIsRoot) {
    std::vector<X509Handle> chain;
    if (!issuerIsRoot) {
        chain.push_back(X509Handle::retain(issuer.certificate.get()));
        for (auto& certificate : shared(issuer.chain))
            chain.push_back(std::move(certificate));
    }
    return chain;
}

// Counts a certificate as a root when it checks as issued by itself.
bool isRoot(const TlsIdentity& identity) {
    return X509_check_issued(identity.certificate.get(), identity.certificate.get()) == X509_V_OK;
}

} // namespace

CertificateAuthority CertificateAuthority::create(const std::string& commonName) {
    PrivateKeyHandle key = newKey();
    X509Handle certificate = newCertificate(commonName, key, nullptr);
    // A root is its own issuer, so both certificate arguments are the same.
    addAuthorityExtensions(certificate.get(), certificate.get());
    sign(certificate, key);
    return CertificateAuthority(TlsIdentity{std::move(certificate), std::move(key), {}});
}

CertificateAuthority CertificateAuthority::issueIntermediate(const std::string& commonName) const {
    PrivateKeyHandle key = newKey();
    X509Handle certificate = newCertificate(commonName, key, m_identity.certificate.get());
    addAuthorityExtensions(certificate.get(), m_identity.certificate.get());
    sign(certificate, m_identity.key);
    return CertificateAuthority(
        TlsIdentity{std::move(certificate), std::move(key), chainBelow(m_identity, isRoot(m_identity))});
}

TlsIdentity CertificateAuthority::issueServerCertificate(const std::vector<std::string>& names,
                                                         CertificateValidity validity) const {
    PrivateKeyHandle key = newKey();
    // The common name is the first name given, or "server" when the list is empty.
    X509Handle certificate =
        newCertificate(names.empty() ? "server" : names.front(), key, m_identity.certificate.get(), validity);
    addServerExtensions(certificate.get(), m_identity.certificate.get(), names);
    sign(certificate, m_identity.key);
    return TlsIdentity{std::move(certificate), std::move(key), chainBelow(m_identity, isRoot(m_identity))};
}

TlsIdentity CertificateAuthority::selfSignedServerCertificate(const std::vector<std::string>& names,
                                                              CertificateValidity validity) {
    PrivateKeyHandle key = newKey();
    X509Handle certificate = newCertificate(names.empty() ? "server" : names.front(), key, nullptr, validity);
    addServerExtensions(certificate.get(), certificate.get(), names);
    sign(certificate, key);
    // A self-signed server certificate has no chain.
    return TlsIdentity{std::move(certificate), std::move(key), {}};
}

} // namespace loopback
