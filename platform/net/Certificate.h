#pragma once

#include "platform/foundation/Export.h"

#include <memory>
#include <optional>
#include <string>

struct x509_st;

namespace net {

// An X.509 certificate made from its DER encoding. Two certificates are equal
// when their DER bytes are, which is what certificate pinning compares.
class PLATFORM_API Certificate {
public:
    // The certificate for exactly one DER-encoded certificate, or none for
    // anything else (PEM text, trailing bytes, a broken encoding).
    static std::optional<Certificate> fromDer(std::string der);

    // The DER bytes it was made from.
    const std::string& der() const { return m_der; }
    // The parsed certificate, shared by every copy, for the TLS code.
    x509_st* x509() const;

    // The same DER bytes.
    bool operator==(const Certificate& other) const { return m_der == other.m_der; }

private:
    struct Parsed;
    Certificate(std::string der, std::shared_ptr<const Parsed> parsed);

    std::string m_der;
    std::shared_ptr<const Parsed> m_parsed;
};

} // namespace net
