#pragma once

#include "tools/loopback-https/OpenSslHandles.h"

#include <string>
#include <vector>

namespace loopback {

// A certificate with its private key and the intermediate certificates a
// server sends after it (the root is never sent).
struct TlsIdentity {
    X509Pointer certificate;
    KeyPointer key;
    std::vector<X509Pointer> chain;

    // The certificate alone, DER-encoded (what a bundle pins).
    std::string der() const;
    // The certificate alone, PEM-encoded (what a trust-anchor file holds).
    std::string pem() const;
};

} // namespace loopback
