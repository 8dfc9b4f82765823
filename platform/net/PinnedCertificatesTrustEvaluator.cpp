#include "platform/net/PinnedCertificatesTrustEvaluator.h"

#include <algorithm>
#include <arpa/inet.h>
#include <memory>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

namespace net {

namespace {

bool isIpAddress(const std::string& host) {
    unsigned char address[sizeof(struct in6_addr)];
    return inet_pton(AF_INET, host.c_str(), address) == 1 || inet_pton(AF_INET6, host.c_str(), address) == 1;
}

std::string derOf(X509* certificate) {
    int length = i2d_X509(certificate, nullptr);
    if (length <= 0)
        return {};
    std::string der(static_cast<std::size_t>(length), '\0');
    auto cursor = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(certificate, &cursor);
    return der;
}

bool leafMatchesHost(X509* leaf, const std::string& host) {
    if (isIpAddress(host))
        return X509_check_ip_asc(leaf, host.c_str(), 0) == 1;
    return X509_check_host(leaf, host.c_str(), host.size(), 0, nullptr) == 1;
}

struct CertificateStackDeleter {
    // The stack only borrows the pinned certificates.
    void operator()(STACK_OF(X509) * stack) const { sk_X509_free(stack); }
};

} // namespace

PinnedCertificatesTrustEvaluator::PinnedCertificatesTrustEvaluator(std::vector<Certificate> certificates)
    : PinnedCertificatesTrustEvaluator(std::move(certificates), Options{}) {}

PinnedCertificatesTrustEvaluator::PinnedCertificatesTrustEvaluator(std::vector<Certificate> certificates,
                                                                   Options options)
    : m_certificates(std::move(certificates))
    , m_options(options) {}

bool PinnedCertificatesTrustEvaluator::evaluate(X509_STORE_CTX* context, const std::string& host) const {
    std::unique_ptr<STACK_OF(X509), CertificateStackDeleter> anchors;
    if (m_options.acceptSelfSignedCertificates) {
        anchors.reset(sk_X509_new_null());
        for (const auto& certificate : m_certificates)
            sk_X509_push(anchors.get(), certificate.x509());
        X509_STORE_CTX_set0_trusted_stack(context, anchors.get());
    }

    if (m_options.performDefaultValidation) {
        if (m_options.validateHost) {
            // Checked here, not after the handshake, so that a wrong host is
            // refused before the request is sent.
            X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(context);
            if (isIpAddress(host))
                X509_VERIFY_PARAM_set1_ip_asc(parameters, host.c_str());
            else
                X509_VERIFY_PARAM_set1_host(parameters, host.c_str(), host.size());
        }
        if (X509_verify_cert(context) != 1)
            return false;
    } else if (m_options.validateHost && !leafMatchesHost(X509_STORE_CTX_get0_cert(context), host)) {
        X509_STORE_CTX_set_error(context, X509_V_ERR_HOSTNAME_MISMATCH);
        return false;
    }

    if (!holdsPinnedCertificate(context)) {
        X509_STORE_CTX_set_error(context, X509_V_ERR_APPLICATION_VERIFICATION);
        return false;
    }
    return true;
}

bool PinnedCertificatesTrustEvaluator::holdsPinnedCertificate(X509_STORE_CTX* context) const {
    // The built chain when it was validated (it ends in the trust anchor),
    // else what the server presented.
    STACK_OF(X509)* chain = X509_STORE_CTX_get0_chain(context);
    if (!chain || sk_X509_num(chain) == 0)
        chain = X509_STORE_CTX_get0_untrusted(context);
    std::vector<X509*> presented;
    if (chain) {
        for (int index = 0; index < sk_X509_num(chain); ++index)
            presented.push_back(sk_X509_value(chain, index));
    } else {
        presented.push_back(X509_STORE_CTX_get0_cert(context));
    }
    return std::any_of(presented.begin(), presented.end(), [&](X509* certificate) {
        std::string der = derOf(certificate);
        return std::any_of(m_certificates.begin(), m_certificates.end(),
                           [&](const Certificate& pinned) { return pinned.der() == der; });
    });
}

} // namespace net
