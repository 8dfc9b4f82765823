#include "app/demo-backend/DemoCertificates.h"

#include "tools/loopback-https/Pki.h"

#include <fstream>
#include <openssl/pem.h>

namespace demo {

namespace {

using net::openssl::BioHandle;

BioHandle openFile(const std::filesystem::path& path, const char* mode) {
    return BioHandle{BIO_new_file(path.c_str(), mode)};
}

// The stream truncates any earlier file, and a failed open or write shows up in the flush result.
// The permissions are set after the bytes are written. This overload of
// std::filesystem::permissions throws on failure rather than returning an error.
std::expected<void, std::string> writeFile(const std::filesystem::path& path, const std::string& bytes,
                                           std::filesystem::perms permissions) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    if (!file.flush())
        return std::unexpected("cannot write " + path.string());
    std::filesystem::permissions(path, permissions);
    return {};
}

} // namespace

bool DemoCertificates::isUsable() const {
    for (const auto& file : {authorityFile(), certificateFile(), keyFile(), pinnedFile()}) {
        if (!std::filesystem::exists(file))
            return false;
    }
    auto bio = openFile(certificateFile(), "r");
    if (!bio)
        return false;
    const net::openssl::X509Handle certificate{PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)};
    if (!certificate)
        return false;
    // This leaves an hour of margin, so a certificate that expires during a demo run is replaced
    // beforehand. X509_cmp_time returns 0 when it cannot compare, so an unreadable date also
    // counts as unusable.
    time_t inAnHour = time(nullptr) + 3600;
    return X509_cmp_time(X509_get0_notAfter(certificate.get()), &inAnHour) > 0;
}

std::expected<void, std::string> DemoCertificates::generate() const {
    std::error_code error;
    std::filesystem::create_directories(m_directory, error);
    if (error)
        return std::unexpected("cannot make " + m_directory.string() + ": " + error.message());
    std::filesystem::permissions(m_directory, std::filesystem::perms::owner_all, error);
    const loopback::Pki pki("Dewdrop Demo");
    // Signed by the root: the server reads back its certificate alone, no chain.
    const auto server = pki.issue({.names = {"127.0.0.1"}, .issuer = loopback::Issuer::root});
    const std::string key = server.keyPem();
    // An empty string is the only failure signal from keyPem, and it is checked before any file is
    // touched.
    if (key.empty())
        return std::unexpected("cannot encode the server key");
    using std::filesystem::perms;
    const perms readable = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    // The key first and private, so no reader ever sees a certificate without its key.
    for (auto written : {writeFile(keyFile(), key, perms::owner_read | perms::owner_write),
                         writeFile(certificateFile(), server.pem(), readable),
                         writeFile(pinnedFile(), server.der(), readable),
                         writeFile(authorityFile(), pki.root().identity().pem(), readable)}) {
        // The braced list runs all four writes, in order, before this loop starts. A failure
        // reported here therefore comes after every write was tried, and the first failing one is
        // returned.
        if (!written)
            return written;
    }
    return {};
}

std::expected<void, std::string> DemoCertificates::ensure() const {
    if (isUsable())
        return {};
    return generate();
}

// Both files are opened before either is parsed. A missing file and an unparsable one give
// different messages.
std::expected<loopback::TlsIdentity, std::string> DemoCertificates::serverIdentity() const {
    auto certificateBio = openFile(certificateFile(), "r");
    auto keyBio = openFile(keyFile(), "r");
    if (!certificateBio || !keyBio)
        return std::unexpected("no demo certificates in " + m_directory.string());
    loopback::TlsIdentity identity;
    identity.certificate.reset(PEM_read_bio_X509(certificateBio.get(), nullptr, nullptr, nullptr));
    identity.key.reset(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr));
    if (!identity.certificate || !identity.key)
        return std::unexpected("the demo certificates in " + m_directory.string() + " cannot be read");
    return identity;
}

} // namespace demo
