#pragma once

#include <memory>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace loopback {

// Shared owners of OpenSSL objects: certificates and keys are immutable once
// made, so copies may share them.
using X509Pointer = std::shared_ptr<X509>;
using KeyPointer = std::shared_ptr<EVP_PKEY>;

inline X509Pointer adopt(X509* certificate) {
    return X509Pointer(certificate, X509_free);
}

inline KeyPointer adopt(EVP_PKEY* key) {
    return KeyPointer(key, EVP_PKEY_free);
}

struct SslContextDeleter {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};
using SslContextHandle = std::unique_ptr<SSL_CTX, SslContextDeleter>;

struct SslDeleter {
    void operator()(SSL* ssl) const { SSL_free(ssl); }
};
using SslHandle = std::unique_ptr<SSL, SslDeleter>;

} // namespace loopback
