// What each certificate the Pki issues proves to a client that trusts its
// root: the failing ones must fail for the reason the tests built on them
// name, or those tests would pass for another reason.
#include "testing/CaseNames.h"
#include "tools/loopback-https/Pki.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

namespace {

using loopback::CertificateValidity;
using loopback::Issuer;
using loopback::Pki;
using loopback::ServerCertificate;

// Lets unique_ptr release the OpenSSL store with X509_STORE_free when verify returns.
struct StoreDeleter {
    void operator()(X509_STORE* store) const { X509_STORE_free(store); }
};
// Lets unique_ptr release the verification context with X509_STORE_CTX_free when verify returns.
struct StoreContextDeleter {
    void operator()(X509_STORE_CTX* context) const { X509_STORE_CTX_free(context); }
};

// The verification result of `identity`, as sent (leaf and chain), for a
// client whose only anchor is the root of `pki`.
int verify(const Pki& pki, const loopback::TlsIdentity& identity) {
    std::unique_ptr<X509_STORE, StoreDeleter> store(X509_STORE_new());
    // The root is the only certificate the store trusts, so every accepted path must end at it.
    // The intermediate never becomes an anchor.
    X509_STORE_add_cert(store.get(), pki.root().identity().certificate.get());
    // The sent chain is handed to OpenSSL as untrusted material for path building. It is empty for
    // certificates issued by the root, by itself or by a foreign root, so those rely on the store
    // alone.
    const net::openssl::X509StackHandle sent{sk_X509_new_null()};
    for (const auto& certificate : identity.chain)
        sk_X509_push(sent.get(), certificate.get());
    std::unique_ptr<X509_STORE_CTX, StoreContextDeleter> context(X509_STORE_CTX_new());
    X509_STORE_CTX_init(context.get(), store.get(), identity.certificate.get(), sent.get());
    // X509_verify_cert returns 1 on success. On any other result, the reason is read from the
    // context, so callers compare one code such as X509_V_ERR_CERT_HAS_EXPIRED.
    const int verified = X509_verify_cert(context.get());
    const int error = X509_STORE_CTX_get_error(context.get());
    sk_X509_zero(sent.get()); // the chain's certificates stay the identity's
    return verified == 1 ? X509_V_OK : error;
}

// One case: the test name, the request given to Pki::issue, the expected verification code, and
// how many certificates the identity sends besides its leaf.
struct IssueCase {
    const char* name;
    ServerCertificate certificate;
    int verification;
    std::size_t chainLength;
};

class PkiIssue : public testing::TestWithParam<IssueCase> {};

TEST_P(PkiIssue, VerifiesAgainstTheRootOnlyAsAsked) {
    const auto& pki = Pki::shared();
    const auto identity = pki.issue(GetParam().certificate);
    const int verification = verify(pki, identity);
    EXPECT_EQ(verification, GetParam().verification) << X509_verify_cert_error_string(verification);
    EXPECT_EQ(identity.chain.size(), GetParam().chainLength);
    const auto& names = GetParam().certificate.names;
    for (const auto& name : names) {
        const bool isAddress = name.find_first_not_of("0123456789.") == std::string::npos;
        EXPECT_EQ(isAddress
                      ? X509_check_ip_asc(identity.certificate.get(), name.c_str(), 0)
                      : X509_check_host(identity.certificate.get(), name.c_str(), name.size(), 0, nullptr),
                  1)
            << name;
    }
    // The loopback address must match exactly when the request listed it. ForAnotherHost, whose
    // only name is wrong.example, therefore proves that its certificate does not cover 127.0.0.1.
    const bool forLoopback = std::ranges::find(names, "127.0.0.1") != names.end();
    EXPECT_EQ(X509_check_ip_asc(identity.certificate.get(), "127.0.0.1", 0) == 1, forLoopback);
}

// ForAnotherHost still verifies, so a client that rejects it can only be rejecting the name.
// Expired and NotYetValid are issued by the intermediate and so send one chain certificate.
// SelfSigned and ByAForeignRoot send none.
INSTANTIATE_TEST_SUITE_P(
    Certificates, PkiIssue,
    testing::Values(
        IssueCase{"ByTheIntermediate", {}, X509_V_OK, 1},
        IssueCase{"ByTheRoot", {.issuer = Issuer::root}, X509_V_OK, 0},
        IssueCase{"ForAnotherHost", {.names = {"wrong.example"}}, X509_V_OK, 1},
        IssueCase{"SelfSigned", {.issuer = Issuer::itself}, X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT, 0},
        IssueCase{"ByAForeignRoot",
                  {.issuer = Issuer::foreignRoot},
                  X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY,
                  0},
        IssueCase{"Expired", {.validity = CertificateValidity::expired()}, X509_V_ERR_CERT_HAS_EXPIRED, 1},
        IssueCase{"NotYetValid",
                  {.validity = CertificateValidity::notYetValid()},
                  X509_V_ERR_CERT_NOT_YET_VALID,
                  1}),
    testing_support::CaseName{});

// The anchors file must equal the root's PEM, so a client that loads it trusts nothing else. The
// address comparison shows that repeated calls return the same stored path.
TEST(Pki, TheAnchorsFileHoldsTheRootAlone) {
    const auto& pki = Pki::shared();
    std::ifstream file(pki.anchorsFile());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, pki.root().identity().pem());
    EXPECT_EQ(&pki.anchorsFile(), &pki.anchorsFile()) << "written once";
}

} // namespace
