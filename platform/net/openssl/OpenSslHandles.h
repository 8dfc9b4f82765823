#pragma once

// Owners of OpenSSL's objects, for the TLS code of the network library and
// for the tools and tests that make certificates and serve TLS. Header only:
// whoever includes it links OpenSSL itself.

#include "platform/foundation/Handle.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace net::openssl {

namespace detail {
// A macro in OpenSSL's headers, so it has no address of its own.
inline void freeCertificateStack(STACK_OF(X509) * stack) {
    sk_X509_free(stack);
}
} // namespace detail

// Certificates and keys count references: `retain` shares one between owners.
using X509Handle = foundation::Handle<X509, X509_free, X509_up_ref>;
using PrivateKeyHandle = foundation::Handle<EVP_PKEY, EVP_PKEY_free, EVP_PKEY_up_ref>;
using X509ExtensionHandle = foundation::Handle<X509_EXTENSION, X509_EXTENSION_free>;
// The stack alone: the certificates on it are borrowed.
using X509StackHandle = foundation::Handle<STACK_OF(X509), detail::freeCertificateStack>;
using BigNumberHandle = foundation::Handle<BIGNUM, BN_free>;
using BioHandle = foundation::Handle<BIO, BIO_free, BIO_up_ref>;
using SslContextHandle = foundation::Handle<SSL_CTX, SSL_CTX_free, SSL_CTX_up_ref>;
using SslHandle = foundation::Handle<SSL, SSL_free, SSL_up_ref>;

} // namespace net::openssl
