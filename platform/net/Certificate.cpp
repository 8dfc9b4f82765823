/*
 * Parses DER bytes with OpenSSL once and shares the parsed X509 among copies through a pointer to
 * const, while the DER string is kept for equality and der().
 */
#include "platform/net/Certificate.h"

#include "platform/net/openssl/OpenSslHandles.h"

namespace net {

// Immutable once parsed: every copy of the certificate shares it.
struct Certificate::Parsed {
    openssl::X509Handle x509;
};

Certificate::Certificate(std::string der, std::shared_ptr<const Parsed> parsed)
    : m_der(std::move(der))
    , m_parsed(std::move(parsed)) {}

x509_st* Certificate::x509() const {
    // The constructor is private and only fromDer calls it, always with a parsed certificate, so
    // m_parsed is not null here.
    return m_parsed->x509.get();
}

std::optional<Certificate> Certificate::fromDer(std::string der) {
    auto bytes = reinterpret_cast<const unsigned char*>(der.data());
    const unsigned char* cursor = bytes;
    openssl::X509Handle parsed{d2i_X509(nullptr, &cursor, static_cast<long>(der.size()))};
    // d2i_X509 moves the cursor past the bytes it used, so two certificates in one buffer parse
    // the first but leave the cursor short of the end, and are refused.
    if (!parsed || cursor != bytes + der.size())
        return std::nullopt;
    auto shared = std::make_shared<const Parsed>(Parsed{std::move(parsed)});
    return Certificate(std::move(der), std::move(shared));
}

} // namespace net
