/*
 * Writes certificates as a PEM bundle to a fresh file made by mkstemp, whose name it keeps, and
 * removes that file in the destructor.
 */
#include "tools/loopback-https/TemporaryPemFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <openssl/pem.h>
#include <stdexcept>
#include <unistd.h>

namespace loopback {

TemporaryPemFile::TemporaryPemFile(const std::vector<const X509*>& certificates) {
    // mkstemp replaces the trailing XXXXXX in place, so the pattern string becomes the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "loopback-ca-XXXXXX").string();
    int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        throw std::runtime_error("cannot create " + pattern);
    m_path = pattern;
    FILE* file = fdopen(descriptor, "w");
    for (const auto& certificate : certificates)
        PEM_write_X509(file, certificate);
    fclose(file);
}

TemporaryPemFile::~TemporaryPemFile() {
    // Runs for every constructed object; a failed constructor throws first, so there is nothing to
    // unlink.
    unlink(m_path.c_str());
}

} // namespace loopback
