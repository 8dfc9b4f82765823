#include "platform/net/PinnedCertificatesTrustEvaluator.h"

#include "platform/net/openssl/OpenSslHandles.h"

#include <algorithm>
#include <arpa/inet.h>
#include <memory>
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

} // namespace

PinnedCertificatesTrustEvaluator::PinnedCertificatesTrustEvaluator(std::vector<Certificate> certificates)
    : PinnedCertificatesTrustEvaluator(std::move(certificates), Options{}) {}

PinnedCertificatesTrustEvaluator::PinnedCertificatesTrustEvaluator(std::vector<Certificate> certificates,
                                                                   Options options)
    : m_certificates(std::move(certificates))
    , m_options(options) {}

bool PinnedCertificatesTrustEvaluator::evaluate(X509_STORE_CTX* context, const std::string& host) const {
    // Without the standard validation the pinned certificates are the only
    // anchors: the chain is still built and its signatures checked from the
    // leaf (whose key the handshake proves) up to a pinned certificate, so a
    // copy of a pinned certificate sent beside an unrelated leaf proves
    // nothing. Dates are the standard validation's business.
    const bool pinnedAnchorsOnly =
        m_options.acceptSelfSignedCertificates || !m_options.performDefaultValidation;
    // The stack only borrows the pinned certificates.
    openssl::X509StackHandle anchors;
    X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(context);
    if (pinnedAnchorsOnly) {
        anchors.reset(sk_X509_new_null());
        for (const auto& certificate : m_certificates)
            sk_X509_push(anchors.get(), certificate.x509());
        X509_STORE_CTX_set0_trusted_stack(context, anchors.get());
        if (!m_options.performDefaultValidation)
            X509_VERIFY_PARAM_set_flags(parameters, X509_V_FLAG_PARTIAL_CHAIN | X509_V_FLAG_NO_CHECK_TIME);
    }
    if (m_options.validateHost) {
        // Checked here, not after the handshake, so that a wrong host is
        // refused before the request is sent.
        if (isIpAddress(host))
            X509_VERIFY_PARAM_set1_ip_asc(parameters, host.c_str());
        else
            X509_VERIFY_PARAM_set1_host(parameters, host.c_str(), host.size());
    }
    if (X509_verify_cert(context) != 1)
        return false;

    if (!holdsPinnedCertificate(context)) {
        X509_STORE_CTX_set_error(context, X509_V_ERR_APPLICATION_VERIFICATION);
        return false;
    }
    return true;
}

bool PinnedCertificatesTrustEvaluator::holdsPinnedCertificate(X509_STORE_CTX* context) const {
    // Only the chain the verification built and checked counts; what else the
    // server sent is unproven.
    STACK_OF(X509)* chain = X509_STORE_CTX_get0_chain(context);
    if (!chain)
        return false;
    for (int index = 0; index < sk_X509_num(chain); ++index) {
        std::string der = derOf(sk_X509_value(chain, index));
        if (std::any_of(m_certificates.begin(), m_certificates.end(),
                        [&](const Certificate& pinned) { return pinned.der() == der; }))
            return true;
    }
    return false;
}

} // namespace net
