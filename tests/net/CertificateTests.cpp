#include "platform/net/Certificate.h"
#include "tools/loopback-https/CertificateAuthority.h"

#include <gtest/gtest.h>

namespace {

TEST(Certificate, FromDerAcceptsExactlyOneDerCertificate) {
    auto authority = loopback::CertificateAuthority::create("Certificate Test CA");
    auto server = authority.issueServerCertificate({"127.0.0.1"});

    auto certificate = net::Certificate::fromDer(server.der());
    ASSERT_TRUE(certificate);
    EXPECT_EQ(certificate->der(), server.der());
    EXPECT_EQ(*certificate, *net::Certificate::fromDer(server.der()));
    EXPECT_NE(*certificate, *net::Certificate::fromDer(authority.identity().der()));

    EXPECT_FALSE(net::Certificate::fromDer(""));
    EXPECT_FALSE(net::Certificate::fromDer(server.pem())) << "PEM text is not DER";
    EXPECT_FALSE(net::Certificate::fromDer(server.der() + "x")) << "trailing bytes";
    EXPECT_FALSE(net::Certificate::fromDer(server.der().substr(0, server.der().size() - 1))) << "truncated";
}

} // namespace
