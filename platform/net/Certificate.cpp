#include "platform/net/Certificate.h"

#include <openssl/x509.h>

namespace net {

Certificate::Certificate(std::string der, std::shared_ptr<x509_st> x509)
    : m_der(std::move(der))
    , m_x509(std::move(x509)) {}

std::optional<Certificate> Certificate::fromDer(std::string der) {
    auto bytes = reinterpret_cast<const unsigned char*>(der.data());
    const unsigned char* cursor = bytes;
    X509* parsed = d2i_X509(nullptr, &cursor, static_cast<long>(der.size()));
    if (!parsed)
        return std::nullopt;
    std::shared_ptr<x509_st> x509(parsed, X509_free);
    if (cursor != bytes + der.size())
        return std::nullopt;
    return Certificate(std::move(der), std::move(x509));
}

} // namespace net
