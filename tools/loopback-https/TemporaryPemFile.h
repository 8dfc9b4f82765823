#pragma once

#include <openssl/x509.h>
#include <string>
#include <vector>

namespace loopback {

// Certificates written as a PEM bundle to a fresh file in the temporary
// directory, removed again on destruction: the trust-anchor file handed to a
// client (SSL_CERT_FILE, curl --cacert).
class TemporaryPemFile {
public:
    explicit TemporaryPemFile(const std::vector<const X509*>& certificates);
    ~TemporaryPemFile();

    const std::string& path() const { return m_path; }

    TemporaryPemFile(const TemporaryPemFile&) = delete;
    TemporaryPemFile& operator=(const TemporaryPemFile&) = delete;

private:
    std::string m_path;
};

} // namespace loopback
