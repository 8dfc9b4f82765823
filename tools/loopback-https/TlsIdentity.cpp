/*
 * Holds a certificate, its key and the chain sent after it as reference-counted OpenSSL handles,
 * and renders the certificate or key as DER or PEM text. Copying never duplicates the OpenSSL
 * objects: each copy retains the same certificate, key and chain certificates, so copies share
 * them.
 */
#include "tools/loopback-https/TlsIdentity.h"

#include <openssl/pem.h>

namespace loopback {

using net::openssl::X509Handle;

// Each handle retains the same X509, so the copies and the originals own one object together.
std::vector<X509Handle> shared(const std::vector<X509Handle>& certificates) {
    std::vector<X509Handle> copies;
    copies.reserve(certificates.size());
    for (const auto& certificate : certificates)
        copies.push_back(X509Handle::retain(certificate.get()));
    return copies;
}

TlsIdentity::TlsIdentity(X509Handle certificate, net::openssl::PrivateKeyHandle key,
                         std::vector<X509Handle> chain)
    : certificate(std::move(certificate))
    , key(std::move(key))
    , chain(std::move(chain)) {}

TlsIdentity::TlsIdentity(const TlsIdentity& other)
    : certificate(X509Handle::retain(other.certificate.get()))
    , key(net::openssl::PrivateKeyHandle::retain(other.key.get()))
    , chain(shared(other.chain)) {}

// Builds a retaining copy and move-assigns it; the self-check skips that needless round trip.
TlsIdentity& TlsIdentity::operator=(const TlsIdentity& other) {
    if (this != &other)
        *this = TlsIdentity(other);
    return *this;
}

std::string TlsIdentity::der() const {
    // With a null output pointer, i2d_X509 only reports the encoded length, which sizes the
    // buffer.
    int length = i2d_X509(certificate.get(), nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    auto cursor = reinterpret_cast<unsigned char*>(bytes.data());
    // The second call writes into the buffer and advances the cursor past the bytes written.
    i2d_X509(certificate.get(), &cursor);
    return bytes;
}

namespace {

std::string memoryText(const net::openssl::BioHandle& memory) {
    char* data = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &data);
    // The memory BIO's data has no terminating NUL, so the length it reports bounds the copy.
    return std::string(data, static_cast<std::size_t>(length));
}

} // namespace

std::string TlsIdentity::pem() const {
    const net::openssl::BioHandle memory{BIO_new(BIO_s_mem())};
    PEM_write_bio_X509(memory.get(), certificate.get());
    return memoryText(memory);
}

std::string TlsIdentity::keyPem() const {
    const net::openssl::BioHandle memory{BIO_new(BIO_s_mem())};
    // No cipher and no passphrase, so the key is written unencrypted; on failure the result is an
    // empty string.
    if (!PEM_write_bio_PrivateKey(memory.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr))
        return {};
    return memoryText(memory);
}

} // namespace loopback
