// What a session does with requests it must not send and with servers that
// misbehave on purpose: every case ends in one defined failure, and what the
// session holds on to stays within its bounds.
#include "TlsFixture.h"
#include "testing/TemporaryDirectory.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

using namespace std::chrono_literals;
using loopback::Reply;
using loopback::TestCertificates;
using nettest::certificateOf;
using nettest::fetch;

class HostileServer : public testing::Test {
protected:
    void SetUp() override { start(); }

    void start(loopback::HttpsServerOptions options = {}) {
        server = loopback::HttpsServer::start(TestCertificates::shared().pinnedLeaf, options);
        ASSERT_TRUE(server);
    }

    void answer(Reply reply) {
        server->route("/x", [reply](const auto&) { return reply; });
    }

    std::shared_ptr<net::Session>
    session(net::SessionConfiguration configuration = nettest::testConfiguration()) {
        return nettest::pinnedSession({certificateOf(TestCertificates::shared().pinnedLeaf)}, "127.0.0.1",
                                      std::move(configuration));
    }

    net::DataResponse get(const std::shared_ptr<net::Session>& client, net::HttpHeaders headers = {}) {
        return fetch(client->request(server->baseUrl() + "x", net::HttpMethod::get, std::nullopt,
                                     net::ParameterEncoding::urlQuery, std::move(headers)));
    }

    static int failureCode(const net::DataResponse& response) {
        return response.result ? 0 : response.result.error().code();
    }

    std::unique_ptr<loopback::HttpsServer> server;
};

constexpr int code(net::UrlErrorCode value) {
    return static_cast<int>(value);
}

// A line break (or a NUL, which ends the text early) in a header would put
// lines of the caller's choosing on the wire.
TEST_F(HostileServer, HeaderFieldsThatWouldAddLinesAreRefusedBeforeConnecting) {
    answer(Reply::json(200, "{}"));
    struct Case {
        std::string name;
        std::string value;
    };
    const Case refused[] = {
        {"X-Token", "t\r\nX-Injected: 1"},
        {"X-Token", "t\nX-Injected: 1"},
        {"X-Token", "t\rX-Injected: 1"},
        {"X-Token", std::string("t\0\r\nX-Injected: 1", 17)},
        {"X-Token", "t\x7f"},
        {"X-Token\r\nX-Injected", "1"},
        {"X Token", "1"},
        {"X-Token:", "1"},
        {"", "1"},
        {std::string("X-Token\0", 8), "1"},
    };
    auto client = session();
    for (const auto& example : refused) {
        auto response = get(client, {{example.name, example.value}});
        ASSERT_FALSE(response.result);
        EXPECT_EQ(response.result.error().kind(), net::SessionError::Kind::invalidHeaderField);
        EXPECT_FALSE(response.request);
        EXPECT_EQ(response.result.error().description().find("X-Injected"), std::string::npos)
            << response.result.error().description();
    }
    EXPECT_EQ(server->connectionCount(), 0u);

    EXPECT_TRUE(get(client, {{"X-Token", "tab\tand spaces, é and ~!#"}}).result);
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].header("X-Token"), "tab\tand spaces, é and ~!#");
}

// Trust evaluation means nothing over plain http.
TEST_F(HostileServer, ASessionThatEvaluatesTrustSendsNothingInClear) {
    const auto plain = "http://127.0.0.1:" + std::to_string(server->port()) + "/x";
    auto evaluator = std::make_shared<net::PinnedCertificatesTrustEvaluator>(
        std::vector{certificateOf(TestCertificates::shared().pinnedLeaf)});
    for (bool allHosts : {false, true}) {
        for (const char* host : {"127.0.0.1", "elsewhere.example"}) {
            auto client =
                net::Session::create(nettest::testConfiguration(),
                                     std::make_shared<net::ServerTrustManager>(
                                         net::ServerTrustManager::Evaluators{{host, evaluator}}, allHosts));
            auto response = fetch(client->request(plain, net::HttpMethod::get, std::nullopt,
                                                  net::ParameterEncoding::urlQuery,
                                                  {{"Authorization", "Bearer secret-credential"}}));
            EXPECT_EQ(failureCode(response),
                      code(net::UrlErrorCode::appTransportSecurityRequiresSecureConnection))
                << host << " " << allHosts;
        }
    }
    EXPECT_EQ(server->connectionCount(), 0u);
}

TEST_F(HostileServer, ABodyBeyondTheLimitIsADefinedFailureWithoutTheBody) {
    net::SessionConfiguration configuration = nettest::testConfiguration();
    configuration.maximumResponseBodyLength = 64 * 1024;
    auto client = session(configuration);
    const Reply::GeneratedBody huge{.prefix = "[\"", .fill = 'x', .count = 100 << 20, .suffix = "\"]"};
    const Reply::GeneratedBody large{.prefix = "[\"", .fill = 'x', .count = 1 << 20, .suffix = "\"]"};
    // Announced by its length, and running to the end of the connection.
    for (const auto& reply : {Reply::generated(200, "application/json", huge),
                              Reply::generated(200, "application/json", large)
                                  .endingWith(Reply::Ending::closeWithoutCloseNotify)}) {
        answer(reply);
        auto response = get(client);
        EXPECT_EQ(failureCode(response), code(net::UrlErrorCode::dataLengthExceedsMaximum));
        EXPECT_FALSE(response.data);
    }

    answer(Reply::generated(
        200, "application/json",
        {.prefix = "[\"", .count = configuration.maximumResponseBodyLength - 4, .suffix = "\"]"}));
    auto atTheLimit = get(client);
    ASSERT_TRUE(atTheLimit.result) << atTheLimit.result.error().description();
    EXPECT_EQ(atTheLimit.result->size(), configuration.maximumResponseBodyLength);
}

TEST_F(HostileServer, AFloodOfHeaderFieldsIsRefused) {
    Reply many = Reply::json(200, "{}");
    for (int index = 0; index < 20'000; ++index)
        many.headers.emplace_back("X-Flood-" + std::to_string(index), "v");
    Reply long_ = Reply::json(200, "{}");
    long_.headers.emplace_back("X-Long", std::string(80 * 1024, 'v'));
    auto client = session();
    for (const auto& reply : {many, long_}) {
        answer(reply);
        auto response = get(client);
        EXPECT_EQ(failureCode(response), code(net::UrlErrorCode::badServerResponse))
            << (response.result ? "" : response.result.error().description());
        EXPECT_FALSE(response.response);
    }
}

// A body whose end is not proven (cut, or a connection closed without the TLS
// close_notify) is a failure, not a shorter body.
TEST_F(HostileServer, ABodyCutShortIsALostConnection) {
    auto client = session();
    for (auto ending : {Reply::Ending::cutMidBody, Reply::Ending::closeWithoutCloseNotify}) {
        answer(Reply::json(200, R"({"watering":{"todayTasks":[]}})").endingWith(ending));
        auto response = get(client);
        EXPECT_EQ(failureCode(response), code(net::UrlErrorCode::networkConnectionLost))
            << (response.result ? *response.result : response.result.error().description());
        EXPECT_FALSE(response.data);
    }

    answer(Reply::json(200, "{}").endingWith(Reply::Ending::closeDelimited));
    auto closedProperly = get(client);
    ASSERT_TRUE(closedProperly.result) << closedProperly.result.error().description();
    EXPECT_EQ(*closedProperly.result, "{}");
}

// The time-out is a limit on silence: data that keeps coming keeps the request
// alive, up to the overall limit.
TEST_F(HostileServer, TheTimeOutLimitsSilenceAndTheOverallLimitTheWhole) {
    net::SessionConfiguration configuration = nettest::testConfiguration();
    // The idle limit leaves room for a slow handshake (a sanitizer build); the
    // drip outlasts it several times over.
    configuration.timeoutInterval = 1s;
    configuration.resourceTimeoutInterval = 60s;
    answer(Reply::json(200, R"({"a":"dripped"})").dripped(20, 100ms));
    auto steady = get(session(configuration));
    ASSERT_TRUE(steady.result) << steady.result.error().description();
    EXPECT_EQ(*steady.result, R"({"a":"dripped"})");

    configuration.resourceTimeoutInterval = 1500ms;
    answer(Reply::json(200, std::string(64, ' ') + "{}").dripped(60, 50ms));
    auto endless = get(session(configuration));
    EXPECT_EQ(failureCode(endless), code(net::UrlErrorCode::timedOut));
    EXPECT_FALSE(endless.data);
}

// With the TLS secrets a capture of the connection gives away the credential.
TEST_F(HostileServer, TheKeyLogFileIsNeverWritten) {
    testing_support::TemporaryDirectory directory;
    const auto keyLog = directory.path() / "keys.log";
    testing_support::ScopedEnvironmentVariable variable("SSLKEYLOGFILE", keyLog.c_str());
    answer(Reply::json(200, "{}"));

    EXPECT_TRUE(get(session(), {{"Authorization", "Bearer secret-credential"}}).result);

    EXPECT_TRUE(!std::filesystem::exists(keyLog) || std::filesystem::file_size(keyLog) == 0);
}

// A renegotiation would bring a new certificate under a connection already
// judged, and the verification of the connection's second handshake must not
// reach back into a transfer that has ended. The session refuses it.
TEST_F(HostileServer, AServerCannotRenegotiateAConnection) {
    start({.maximumTlsVersion = TLS1_2_VERSION});
    server->route("/first", [](const auto&) { return Reply::json(200, "{}"); });
    answer(Reply::json(200, "{}").renegotiatingFirst());
    auto client = session();

    ASSERT_TRUE(fetch(client->request(server->baseUrl() + "first")).result);
    auto renegotiated = get(client);

    EXPECT_FALSE(renegotiated.result);
    EXPECT_EQ(server->renegotiations(), 0u);
}

} // namespace
