/*
 * Tests certificate pinning end to end against a loopback HTTPS server. A table of cases pairs the
 * identity served, the certificates pinned, the host dialled and the evaluator options with
 * whether the request should succeed. Each case sends one GET carrying a bearer credential. It
 * then checks either the body and the credential received, or an untrusted-certificate failure
 * with no application byte reaching the server. Two further tests cover accepting a self-signed
 * server and hosts not named in the trust manager's table.
 */
#include "TlsFixture.h"
#include "testing/CaseNames.h"

#include <nlohmann/json.hpp>

namespace {

using loopback::TestCertificates;
using nettest::certificateOf;
using nettest::fetch;

// One row of the matrix. Served and pinned are functions, so each row picks its certificates from
// the shared certificate set passed to them.
struct PinCase {
    const char* name;
    const loopback::TlsIdentity& (*served)(const TestCertificates&);
    std::vector<net::Certificate> (*pinned)(const TestCertificates&);
    const char* host;
    bool accepted;
    // Value-initialised unless the row passes withoutValidation.
    net::PinnedCertificatesTrustEvaluator::Options options = {};
};

// Turns off the default validation, so the rows using it test what the pin check alone accepts or
// refuses.
constexpr net::PinnedCertificatesTrustEvaluator::Options withoutValidation{.performDefaultValidation = false};

class PinMatrix : public testing::TestWithParam<PinCase> {};

// A refused server must not see one byte of the request, so the bearer
// credential it carries never reaches it.
TEST_P(PinMatrix, AcceptsOnlyAValidChainHoldingAPinnedCertificate) {
    const auto& example = GetParam();
    const auto& pki = TestCertificates::shared();
    // The server presents the row's identity, and the session pins the row's certificates for the
    // row's host name.
    auto server = loopback::HttpsServer::start(example.served(pki));
    ASSERT_TRUE(server);
    server->route("/widget", [](const auto&) { return loopback::Reply::json(200, R"({"ok":true})"); });
    auto session = nettest::pinnedSession(example.pinned(pki), example.host, nettest::testConfiguration(),
                                          example.options);

    auto response = fetch(session->request(server->baseUrl(example.host) + "widget", net::HttpMethod::get,
                                           std::nullopt, net::ParameterEncoding::urlQuery,
                                           {{"Authorization", "Bearer secret-credential"}}));

    if (example.accepted) {
        ASSERT_TRUE(response.result) << response.result.error().description();
        EXPECT_EQ(*response.result, R"({"ok":true})");
        ASSERT_EQ(server->requests().size(), 1u);
        EXPECT_EQ(server->requests()[0].header("Authorization"), "Bearer secret-credential");
        return;
    }
    ASSERT_FALSE(response.result);
    EXPECT_EQ(response.result.error().code(), static_cast<int>(net::UrlErrorCode::serverCertificateUntrusted))
        << response.result.error().description();
    EXPECT_FALSE(response.response);
    EXPECT_FALSE(response.data);
    // At least one connection shows that the refusal came from the client's evaluation during the
    // handshake, not from a failure to reach the server. Zero application bytes then show the
    // request and its credential were never sent.
    EXPECT_GE(server->connectionCount(), 1u) << "the client did reach the server";
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(server->applicationBytesReceived(), 0u);
}

// Pins only the pinnedLeaf certificate; several rows share this function.
std::vector<net::Certificate> pinLeaf(const TestCertificates& pki) {
    return {certificateOf(pki.pinnedLeaf)};
}

INSTANTIATE_TEST_SUITE_P(
    Servers, PinMatrix,
    testing::Values(
        PinCase{"PinnedLeaf", [](const TestCertificates& pki) -> const auto& { return pki.pinnedLeaf;
} // namespace
, pinLeaf, "127.0.0.1", true
}
, PinCase{"PinnedLeafByHostName", [](const TestCertificates& pki) -> const auto& {return pki.pinnedLeaf;
}
, pinLeaf, "localhost", true
}
, PinCase{"PinnedIntermediate", [](const TestCertificates& pki) -> const auto& {return pki.otherLeaf;
}
, [](const TestCertificates& pki) { return std::vector{certificateOf(pki.intermediate.identity())}; },
    "127.0.0.1", true
}
, PinCase{"PinnedRoot", [](const TestCertificates& pki) -> const auto& {return pki.otherLeaf;
}
, [](const TestCertificates& pki) { return std::vector{certificateOf(pki.root.identity())}; }, "127.0.0.1",
    true
}
, PinCase{"PinAmongOthers", [](const TestCertificates& pki) -> const auto& {return pki.pinnedLeaf;
}
,
    [](const TestCertificates& pki) {
        // The pin may sit anywhere in the list; a single matching certificate is enough.
        return std::vector{certificateOf(pki.foreignLeaf), certificateOf(pki.pinnedLeaf)};
    },
    "127.0.0.1", true
}
, PinCase{"ValidButUnpinnedLeaf", [](const TestCertificates& pki) -> const auto& {return pki.otherLeaf;
}
, pinLeaf, "127.0.0.1", false
}
, PinCase{"SelfSignedEvenWhenPinned", [](const TestCertificates& pki) -> const auto& {return pki.selfSigned;
}
, [](const TestCertificates& pki) { return std::vector{certificateOf(pki.selfSigned)}; }, "127.0.0.1", false
}
, PinCase{"WrongHostEvenWhenPinned", [](const TestCertificates& pki) -> const auto& {return pki.wrongHostLeaf;
}
, [](const TestCertificates& pki) { return std::vector{certificateOf(pki.wrongHostLeaf)}; }, "127.0.0.1",
    false
}
, PinCase{"UntrustedAuthorityEvenWhenPinned",
          [](const TestCertificates& pki) -> const auto& {return pki.foreignLeaf;
}
, [](const TestCertificates& pki) { return std::vector{certificateOf(pki.foreignLeaf)}; }, "127.0.0.1", false
}
, PinCase{"NothingPinned", [](const TestCertificates& pki) -> const auto& {return pki.pinnedLeaf;
}
, [](const TestCertificates&) { return std::vector<net::Certificate>{}; }, "127.0.0.1", false
}
// Without the standard validation only what the handshake proves counts: the
// leaf, and the certificates whose signatures lead from it to a pinned one.
, PinCase{"UnvalidatedImpostorCarryingAPinnedCopy",
          [](const TestCertificates& pki) -> const auto& {return pki.impostor;
}
, pinLeaf, "127.0.0.1", false, withoutValidation
}
, PinCase{"UnvalidatedPinnedLeaf", [](const TestCertificates& pki) -> const auto& {return pki.pinnedLeaf;
}
, pinLeaf, "127.0.0.1", true, withoutValidation
}
, PinCase{"UnvalidatedPinnedRootOfAnUntrustedAuthority",
          [](const TestCertificates& pki) -> const auto& {return pki.foreignLeaf;
}
, [](const TestCertificates& pki) { return std::vector{certificateOf(pki.foreignRoot.identity())}; },
    "127.0.0.1", true, withoutValidation
}
, PinCase{"UnvalidatedPinnedLeafForAnotherHost",
          [](const TestCertificates& pki) -> const auto& {return pki.wrongHostLeaf;
}
, [](const TestCertificates& pki) { return std::vector{certificateOf(pki.wrongHostLeaf)}; }, "127.0.0.1",
    false, withoutValidation
}),
    testing_support::CaseName{});

// With self-signed certificates accepted, the pinned self-signed certificate becomes the anchor.
// The same server that the SelfSignedEvenWhenPinned row refuses is accepted here.
TEST(PinnedTrust, AcceptingSelfSignedMakesThePinnedCertificatesTheAnchors) {
    const auto& pki = TestCertificates::shared();
    auto server = loopback::HttpsServer::start(pki.selfSigned);
    server->route("/x", [](const auto&) { return loopback::Reply::json(200, "{}"); });
    net::PinnedCertificatesTrustEvaluator::Options options;
    options.acceptSelfSignedCertificates = true;
    auto session = nettest::pinnedSession({certificateOf(pki.selfSigned)}, "127.0.0.1",
                                          nettest::testConfiguration(), options);

    auto response = fetch(session->request(server->baseUrl() + "x"));

    ASSERT_TRUE(response.result) << response.result.error().description();
    EXPECT_EQ(server->requests().size(), 1u);
}

TEST(PinnedTrust, HostsOutsideTheTableGetTheStandardEvaluationOrNoneAtAll) {
    const auto& pki = TestCertificates::shared();
    auto trusted = loopback::HttpsServer::start(pki.otherLeaf);
    auto untrusted = loopback::HttpsServer::start(pki.foreignLeaf);
    for (auto* server : {trusted.get(), untrusted.get()})
        server->route("/x", [](const auto&) { return loopback::Reply::json(200, "{}"); });
    // An evaluator with nothing pinned, registered only for a host these servers are never reached
    // by, so both requests fall outside the table.
    auto evaluator = std::make_shared<net::PinnedCertificatesTrustEvaluator>(std::vector<net::Certificate>{});
    net::ServerTrustManager::Evaluators table{{"api.example.invalid", evaluator}};

    // With false, hosts outside the table get the standard evaluation: the otherLeaf server passes
    // and the foreignLeaf server fails as untrusted.
    auto lenient = net::Session::create(nettest::testConfiguration(),
                                        std::make_shared<net::ServerTrustManager>(table, false));
    EXPECT_TRUE(fetch(lenient->request(trusted->baseUrl() + "x")).result);
    auto refused = fetch(lenient->request(untrusted->baseUrl() + "x"));
    ASSERT_FALSE(refused.result);
    EXPECT_EQ(refused.result.error().code(), static_cast<int>(net::UrlErrorCode::serverCertificateUntrusted));

    // With true, a host missing from the table is not evaluated at all, and its request ends as
    // cancelled rather than untrusted.
    auto strict = net::Session::create(nettest::testConfiguration(),
                                       std::make_shared<net::ServerTrustManager>(table, true));
    auto unevaluated = fetch(strict->request(trusted->baseUrl() + "x"));
    ASSERT_FALSE(unevaluated.result);
    EXPECT_EQ(unevaluated.result.error().code(), static_cast<int>(net::UrlErrorCode::cancelled));
    // The strict session's request never reached the server, so the count stays at the lenient
    // session's single request.
    EXPECT_EQ(trusted->requests().size(), 1u) << "only the lenient session's request";
}

} // namespace
