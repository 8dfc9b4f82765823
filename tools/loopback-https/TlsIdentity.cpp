#include "tools/loopback-https/TlsIdentity.h"

#include <openssl/bio.h>
#include <openssl/pem.h>

namespace loopback {

std::string TlsIdentity::der() const {
    int length = i2d_X509(certificate.get(), nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    auto cursor = reinterpret_cast<unsigned char*>(bytes.data());
    i2d_X509(certificate.get(), &cursor);
    return bytes;
}

std::string TlsIdentity::pem() const {
    std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    char* data = nullptr;
    long length = BIO_get_mem_data(memory.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

} // namespace loopback
