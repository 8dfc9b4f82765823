#pragma once

#include "platform/foundation/Export.h"
#include "platform/net/Certificate.h"

#include <string>
#include <vector>

struct x509_store_ctx_st;

namespace net {

// Trusts a server only when its certificate chain holds one of the pinned
// certificates, byte for byte. The session runs it inside the TLS handshake
// (as OpenSSL's certificate verification), so a refused server never sees a
// single byte of the HTTP request.
class PLATFORM_API PinnedCertificatesTrustEvaluator {
public:
    // How strictly a server's chain is checked besides the pin.
    struct Options {
        // Make the pinned certificates the only trust anchors, so that a
        // pinned self-signed certificate passes the standard validation.
        bool acceptSelfSignedCertificates = false;
        // Validate the chain against the trust anchors, dates included,
        // before looking for a pinned certificate. Without it the chain must
        // still lead, signature by signature, from the leaf to a pinned
        // certificate: only what the handshake proves is compared.
        bool performDefaultValidation = true;
        // The leaf must be valid for the host name (or IP address) connected to.
        bool validateHost = true;
    };

    // Pins `certificates` with the default options: full validation and host check.
    explicit PinnedCertificatesTrustEvaluator(std::vector<Certificate> certificates);
    // Pins `certificates` with the options given.
    PinnedCertificatesTrustEvaluator(std::vector<Certificate> certificates, Options options);

    // The pinned certificates.
    const std::vector<Certificate>& certificates() const { return m_certificates; }
    // The options it checks with.
    const Options& options() const { return m_options; }

    // Evaluates the chain in `context` for a connection to `host`. On a
    // refusal it leaves the reason as the context's verification error.
    bool evaluate(x509_store_ctx_st* context, const std::string& host) const;

private:
    bool holdsPinnedCertificate(x509_store_ctx_st* context) const;

    std::vector<Certificate> m_certificates;
    Options m_options;
};

} // namespace net
