/*
 * Checks that a certificate parsed from DER keeps its exact bytes and compares equal by content,
 * and that empty, PEM, extended or truncated input yields no certificate.
 */
#include "platform/net/Certificate.h"
#include "tools/loopback-https/Pki.h"

#include <gtest/gtest.h>

namespace {

TEST(Certificate, FromDerAcceptsExactlyOneDerCertificate) {
    const auto& pki = loopback::Pki::shared();
    auto server = pki.issue();

    auto certificate = net::Certificate::fromDer(server.der());
    ASSERT_TRUE(certificate);
    EXPECT_EQ(certificate->der(), server.der());
    EXPECT_EQ(*certificate, *net::Certificate::fromDer(server.der()));
    EXPECT_NE(*certificate, *net::Certificate::fromDer(pki.intermediate().identity().der()));

    // Each refusal shows the input must be exactly one whole DER certificate: no byte may be added
    // after it and none may be missing.
    EXPECT_FALSE(net::Certificate::fromDer(""));
    EXPECT_FALSE(net::Certificate::fromDer(server.pem())) << "PEM text is not DER";
    EXPECT_FALSE(net::Certificate::fromDer(server.der() + "x")) << "trailing bytes";
    EXPECT_FALSE(net::Certificate::fromDer(server.der().substr(0, server.der().size() - 1))) << "truncated";
}

} // namespace
