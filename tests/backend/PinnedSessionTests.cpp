/*
 * Tests how the pinned session takes its pins, its host and its defaults from an installed
 * extension. pinnedDer installs the current bundle and returns the DER bytes of the certificates
 * the session would pin. A usable file with the configured certificate name is the only pin.
 * Without one, the bundle's .cer, .crt and .der files in any letter case are pinned if they hold
 * DER. The pinned host comes from the configured base address, and make logs one error when the
 * configuration cannot serve requests.
 */
#include "LoopbackBackend.h"

using dewdrop::NetworkPinnedSslSession;
using loopback::TestCertificates;

namespace {

class PinnedSessionTest : public backend_testing::ExtensionBundleTest {
protected:
    void writeCertificate(const std::string& name, const std::string& bytes) {
        testing_support::writeTextFile(extensionDirectory / name, bytes);
    }

    std::vector<std::string> pinnedDer() {
        // Installs anew on each call, so files written after an earlier call are seen.
        auto context = install();
        std::vector<std::string> der;
        for (const auto& certificate :
             NetworkPinnedSslSession::pinnedCertificates(*context->bundle, *context->config))
            der.push_back(certificate.der());
        return der;
    }

    const TestCertificates& pki = TestCertificates::shared();
};

TEST_F(PinnedSessionTest, TheNamedDerCertificateIsTheOnlyPin) {
    writeCertificate("backend.der", pki.pinnedLeaf.der());
    writeCertificate("other.crt", pki.otherLeaf.der());
    writeCertificate("root.cer", pki.root.identity().der());

    // The other leaf and the root, in .crt and .cer files, are ignored while the named file is
    // usable.
    EXPECT_EQ(pinnedDer(), std::vector{pki.pinnedLeaf.der()});
}

TEST_F(PinnedSessionTest, WithoutAUsableNamedFileEveryCertificateFileOfTheBundleIsPinned) {
    // "backend.der" is missing: the configuration names "backend".
    writeCertificate("a.cer", pki.pinnedLeaf.der());
    writeCertificate("b.CER", pki.otherLeaf.der());
    writeCertificate("c.crt", pki.intermediate.identity().der());
    writeCertificate("d.DER", pki.root.identity().der());
    // Neither of the next three files is pinned: "broken.der" does not parse, "pem.crt" holds PEM
    // rather than DER, and ".pem" is not an accepted extension even though this file holds DER.
    writeCertificate("broken.der", "not a certificate");
    writeCertificate("pem.crt", pki.selfSigned.pem());
    writeCertificate("e.pem", pki.wrongHostLeaf.der());

    const std::vector expected{pki.pinnedLeaf.der(), pki.otherLeaf.der(), pki.intermediate.identity().der(),
                               pki.root.identity().der()};
    EXPECT_EQ(pinnedDer(), expected);

    writeCertificate("backend.der", "broken");
    EXPECT_EQ(pinnedDer(), expected) << "a broken named file falls back the same way";
}

TEST_F(PinnedSessionTest, AnEmptyBundlePinsNothing) {
    EXPECT_TRUE(pinnedDer().empty());
}

TEST_F(PinnedSessionTest, ThePinnedHostIsTheHostOfTheBaseAddress) {
    // The default configuration's base address gives its host.
    EXPECT_EQ(NetworkPinnedSslSession::pinnedHost(*install()->config), "api.example.com");

    // A base address with no scheme, with an empty host or empty altogether gives an empty pinned
    // host.
    for (const char* base : {"api.example.com/v1/", "https:///v1/", ""}) {
        writeConfig(foundation::PropertyDictionary{
            {"Production", foundation::PropertyDictionary{{"awsBaseUrl", std::string(base)}}}});
        EXPECT_EQ(NetworkPinnedSslSession::pinnedHost(*install()->config), "") << base;
    }
}

TEST_F(PinnedSessionTest, BuildingFromAConfigurationThatCannotServeRequestsLogsTheFault) {
    auto context = install();
    {
        foundation::LogCapture capture;
        // The default configuration is usable, so make logs nothing.
        NetworkPinnedSslSession::make(*context->bundle, *context->config);
        EXPECT_TRUE(capture.entries().empty());
    }

    writeConfig(foundation::PropertyDictionary{
        {"Production", foundation::PropertyDictionary{{"awsBaseUrl", std::string("https:///v1/")},
                                                      {"sslCertName", std::string("backend")}}}});
    context = install();
    foundation::LogCapture noHost;
    NetworkPinnedSslSession::make(*context->bundle, *context->config);
    ASSERT_EQ(noHost.entries().size(), 1u);
    EXPECT_EQ(noHost.entries()[0].type, foundation::LogType::error);
    EXPECT_NE(noHost.entries()[0].message.find("\"awsBaseUrl\" has no host"), std::string::npos);

    // App info holding only a bundle identifier makes make log one entry that names the "Config"
    // key.
    writeAppInfo({{"CFBundleIdentifier", "com.example.garden"}});
    context = install();
    foundation::LogCapture noEnvironment;
    NetworkPinnedSslSession::make(*context->bundle, *context->config);
    ASSERT_EQ(noEnvironment.entries().size(), 1u);
    EXPECT_NE(noEnvironment.entries()[0].message.find("\"Config\""), std::string::npos)
        << noEnvironment.entries()[0].message;
}

TEST_F(PinnedSessionTest, TheSessionKeepsThePlatformDefaultTimeOut) {
    auto context = install();
    auto session = NetworkPinnedSslSession::make(*context->bundle, *context->config);
    // Built without an explicit configuration, the session keeps 60 seconds. Every host must be
    // evaluated, and the configured host has an evaluator.
    EXPECT_EQ(session->configuration().timeoutInterval, std::chrono::seconds(60));
    ASSERT_TRUE(session->serverTrustManager());
    EXPECT_TRUE(session->serverTrustManager()->allHostsMustBeEvaluated());
    EXPECT_TRUE(session->serverTrustManager()->evaluator("api.example.com"));
}

} // namespace
