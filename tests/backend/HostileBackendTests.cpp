// The widget's request against a pinned backend that misbehaves on purpose.
// Whatever the server does, the completion runs once with a defined error,
// the log stays small, and the credential reaches no log and no server or
// proxy that the pin refused (the fixture's fetch checks the log).
#include "LoopbackBackend.h"
#include "testing/CaseNames.h"
#include "testing/TemporaryDirectory.h"
#include "tools/loopback-https/ConnectProxy.h"

using namespace std::chrono_literals;
using dewdrop::NetworkLogger;
using loopback::Reply;
using loopback::TestCertificates;
using Case = dewdrop::APIClientError::Case;

namespace {

// No entry may hold more than its bounded arguments.
constexpr std::size_t entryBound = 4 * NetworkLogger::maximumArgumentLength;

std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

struct HostileCase {
    const char* name;
    Reply reply;
    Case failure;
    // The body the last entry shows, when it shows one.
    bool showsEmptyResponse;
};

class HostileBackend : public backend_testing::LoopbackBackendTest,
                       public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileBackend, CompletesOnceWithADefinedErrorAndASmallLog) {
    const auto& example = GetParam();
    answer(example.reply);
    auto configuration = sessionConfiguration();
    configuration.timeoutInterval = 2s;
    configuration.resourceTimeoutInterval = 3s;

    auto exchange = fetch(provider(configuration));

    ASSERT_TRUE(exchange.result && !*exchange.result);
    EXPECT_EQ(exchange.result->error().kind(), example.failure) << exchange.result->error().debugMessage();
    ASSERT_FALSE(exchange.entries.empty());
    for (const auto& entry : exchange.entries)
        EXPECT_LE(entry.message.size(), entryBound);
    if (example.showsEmptyResponse) {
        EXPECT_TRUE(exchange.entries.back().message.ends_with("\nEmpty Response"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, HostileBackend,
    testing::Values(
        HostileCase{"CutMidBody",
                    Reply::json(200, backend_testing::widgetBody).endingWith(Reply::Ending::cutMidBody),
                    Case::networkError, true},
        HostileCase{
            "ClosedWithoutCloseNotify",
            Reply::json(200, backend_testing::widgetBody).endingWith(Reply::Ending::closeWithoutCloseNotify),
            Case::networkError, true},
        HostileCase{"HeaderFlood",
                    [] {
                        Reply reply = Reply::json(200, backend_testing::widgetBody);
                        for (int index = 0; index < 20'000; ++index)
                            reply.headers.emplace_back("X-Flood-" + std::to_string(index), "v");
                        return reply;
                    }(),
                    Case::networkError, true},
        HostileCase{"HugeBody",
                    Reply::generated(200, "application/json",
                                     {.prefix = R"({"watering":{"todayTasks":[{"name":")",
                                      .count = 100 << 20,
                                      .suffix = R"("}]}})"}),
                    Case::networkError, true},
        // Nested 20 000 deep (40 KB) and 100 000 deep (200 KB): printing
        // them once took gigabytes or ended the process.
        HostileCase{"DeeplyNestedBody", Reply::json(200, nested(20'000)), Case::decoding, true},
        HostileCase{"VeryDeeplyNestedBody", Reply::json(200, nested(100'000)), Case::decoding, true},
        // JSON text nesting deeper than the foundation's limit is not JSON to
        // the client, so the error body's message is not read either.
        HostileCase{"DeeplyNestedErrorBody",
                    Reply::json(500, R"({"message":"refused","detail":)" + nested(100'000) + "}"),
                    Case::decoding, true},
        HostileCase{"LongServerMessage",
                    Reply::json(401, R"({"message":")" + std::string(1 << 20, 'm') + R"("})"),
                    Case::handledError, true},
        // Never silent for the idle limit, never done within the overall one.
        HostileCase{"EndlessDrip", Reply::json(200, std::string(200, ' ') + "{}").dripped(200, 50ms),
                    Case::timeout, true}),
    testing_support::CaseName{});

using HostileBackendTest = backend_testing::LoopbackBackendTest;

TEST_F(HostileBackendTest, ADripThatKeepsComingIsAnswered) {
    answer(Reply::json(200, backend_testing::widgetBody).dripped(8, 100ms));

    auto exchange = fetch(provider(400ms));

    ASSERT_TRUE(*exchange.result) << exchange.result->error().debugMessage();
}

// The credential must not follow a redirect to a host the pin does not cover.
TEST_F(HostileBackendTest, ARedirectIsNotFollowed) {
    auto elsewhere = loopback::HttpsServer::start(TestCertificates::shared().pinnedLeaf);
    ASSERT_TRUE(elsewhere);
    answer(Reply{302, {{"Location", elsewhere->baseUrl("localhost") + "plant/user/widget"}}});

    auto exchange = fetch(provider());

    ASSERT_FALSE(*exchange.result);
    EXPECT_EQ(exchange.result->error().kind(), Case::decoding);
    EXPECT_EQ(elsewhere->connectionCount(), 0u);
}

TEST_F(HostileBackendTest, PinnedCertificatesOutsideTheirValidityAreRefused) {
    const auto& pki = TestCertificates::shared();
    for (const auto* served : {&pki.expiredLeaf, &pki.notYetValidLeaf}) {
        writeCertificate("backend.der", served->der());
        serve(*served);
        answer(Reply::json(200, backend_testing::widgetBody));

        auto exchange = fetch(provider());

        ASSERT_FALSE(*exchange.result);
        EXPECT_EQ(exchange.result->error().kind(), Case::networkError);
        EXPECT_GE(server->connectionCount(), 1u);
        EXPECT_EQ(server->applicationBytesReceived(), 0u);
    }
}

TEST_F(HostileBackendTest, ARenegotiatingServerIsRefused) {
    serve(TestCertificates::shared().pinnedLeaf, {.maximumTlsVersion = TLS1_2_VERSION});
    answer(Reply::json(200, backend_testing::widgetBody).renegotiatingFirst());

    auto exchange = fetch(provider());

    ASSERT_FALSE(*exchange.result);
    EXPECT_EQ(exchange.result->error().kind(), Case::networkError);
    EXPECT_EQ(server->renegotiations(), 0u);
}

class ThroughAProxy : public backend_testing::LoopbackBackendTest {
protected:
    void SetUp() override {
        LoopbackBackendTest::SetUp();
        proxy = loopback::ConnectProxy::start();
        ASSERT_TRUE(proxy);
        variables.push_back(std::make_unique<testing_support::ScopedEnvironmentVariable>(
            "https_proxy", proxy->url().c_str()));
        for (const char* name : {"HTTPS_PROXY", "ALL_PROXY", "all_proxy", "NO_PROXY", "no_proxy"})
            variables.push_back(std::make_unique<testing_support::ScopedEnvironmentVariable>(name, nullptr));
    }

    std::unique_ptr<loopback::ConnectProxy> proxy;
    std::vector<std::unique_ptr<testing_support::ScopedEnvironmentVariable>> variables;
};

// A proxy relays the TLS connection and learns where it goes, nothing more.
TEST_F(ThroughAProxy, SeesOnlyTheTunnelsDestination) {
    answer(Reply::json(200, backend_testing::widgetBody));

    auto exchange = fetch(provider());

    ASSERT_TRUE(*exchange.result) << exchange.result->error().debugMessage();
    const auto connects = proxy->connectRequests();
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_TRUE(
        connects[0].starts_with("CONNECT 127.0.0.1:" + std::to_string(server->port()) + " HTTP/1.1\r\n"))
        << connects[0];
    const auto seen = proxy->clientBytes();
    EXPECT_EQ(seen.find(credential), std::string::npos);
    EXPECT_EQ(seen.find("Authorization"), std::string::npos);
    EXPECT_EQ(seen.find("plant/user/widget"), std::string::npos);
}

// A proxy that connects the tunnel to a server of its own choosing meets the
// pin, and that server receives nothing.
TEST_F(ThroughAProxy, ThatInterceptsMeetsThePin) {
    auto interceptor = loopback::HttpsServer::start(TestCertificates::shared().otherLeaf);
    ASSERT_TRUE(interceptor);
    interceptor->route("/plant/user/widget", [](const auto&) { return Reply::json(200, "{}"); });
    proxy->redirectTunnelsTo(interceptor->port());

    auto exchange = fetch(provider());

    ASSERT_FALSE(*exchange.result);
    EXPECT_EQ(exchange.result->error().kind(), Case::networkError);
    EXPECT_GE(interceptor->connectionCount(), 1u);
    EXPECT_EQ(interceptor->applicationBytesReceived(), 0u);
    EXPECT_EQ(proxy->clientBytes().find(credential), std::string::npos);
    EXPECT_EQ(server->connectionCount(), 0u);
}

} // namespace
