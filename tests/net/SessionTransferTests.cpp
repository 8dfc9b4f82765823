/*
 * Sends requests through a pinned TLS session to a loopback HTTPS server and checks two things:
 * what reaches the server, and what the caller gets back. The fixture starts a new server for each
 * test with two routes. One answers with JSON and the other never replies. Sessions pin the
 * server's leaf certificate for 127.0.0.1. Each test sends through `fetch`, which waits on the
 * main run loop. It then compares the server's recorded requests and connection counts with the
 * request, status, body and error in the response.
 */
#include "TlsFixture.h"
#include "testing/TemporaryDirectory.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

using loopback::TestCertificates;
using nettest::certificateOf;
using nettest::fetch;

// A new server per test, so recorded requests and connection counts start at zero in each test.
class SessionTransfer : public testing::Test {
protected:
    void SetUp() override {
        // The server presents the same leaf that `session` pins, so the pin check passes against
        // this server.
        server = loopback::HttpsServer::start(TestCertificates::shared().pinnedLeaf);
        ASSERT_TRUE(server);
        server->route("/ok", [](const auto&) { return loopback::Reply::json(200, R"({"a":1})"); });
        // `silence` gives a route that accepts the request and never answers, which the timeout
        // and cancellation cases rely on.
        server->route("/silent", [](const auto&) { return loopback::Reply::silence(); });
    }

    std::shared_ptr<net::Session>
    session(net::SessionConfiguration configuration = nettest::testConfiguration()) {
        return nettest::pinnedSession({certificateOf(TestCertificates::shared().pinnedLeaf)}, "127.0.0.1",
                                      std::move(configuration));
    }

    std::unique_ptr<loopback::HttpsServer> server;
};

TEST_F(SessionTransfer, SendsTheRequestAsDescribedAndReportsItWithTheResponse) {
    // JSON encoding puts the parameters in the body as {"k":"v"} and adds a Content-Type the
    // caller did not give; the App-Version header with an empty value is kept.
    auto response = fetch(session()->request(server->baseUrl() + "ok", net::HttpMethod::post,
                                             net::Parameters{{"k", "v"}}, net::ParameterEncoding::jsonBody,
                                             {{"accept", "application/json"}, {"App-Version", ""}}));

    ASSERT_TRUE(response.result) << response.result.error().description();
    auto requests = server->requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& received = requests[0];
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.body, R"({"k":"v"})");
    EXPECT_EQ(received.header("Content-Type"), "application/json");
    EXPECT_EQ(received.header("App-Version"), "") << "an empty value is still sent";
    // The caller's headers come before the generated Content-Type in the raw request text.
    EXPECT_LT(received.raw.find("accept: application/json"), received.raw.find("Content-Type"));

    // The response reports the request as it was sent, body included, alongside the server's
    // reply.
    ASSERT_TRUE(response.request);
    EXPECT_EQ(response.request->url, server->baseUrl() + "ok");
    EXPECT_EQ(response.request->method, net::HttpMethod::post);
    EXPECT_EQ(response.request->body, R"({"k":"v"})");
    EXPECT_EQ(response.response->statusCode, 200);
    EXPECT_EQ(response.response->mimeType(), "application/json");
    EXPECT_EQ(response.data, R"({"a":1})");
}

TEST_F(SessionTransfer, ValidationFailureKeepsTheBodyAndTheStatus) {
    server->route("/denied", [](const auto&) { return loopback::Reply::json(401, R"({"message":"x"})"); });
    server->route("/empty", [](const auto&) { return loopback::Reply{.status = 202}; });
    auto client = session();

    // `validate` turns a 401 into a failure whose error still carries the status, and the body
    // stays in `data`.
    auto denied = fetch(client->request(server->baseUrl() + "denied")->validate().shared_from_this());
    ASSERT_FALSE(denied.result);
    EXPECT_EQ(denied.result.error().responseCode(), 401);
    EXPECT_EQ(denied.data, R"({"message":"x"})");

    // A 202 with no body fails validation for emptiness, yet `data` is an empty string rather than
    // absent, which tells it apart from a transfer that got no response.
    auto empty = fetch(client->request(server->baseUrl() + "empty")->validate().shared_from_this());
    ASSERT_FALSE(empty.result);
    EXPECT_EQ(empty.result.error().kind(), net::SessionError::Kind::inputDataNilOrZeroLength);
    EXPECT_EQ(empty.data, "") << "a response arrived: its body is present, and empty";
}

TEST_F(SessionTransfer, ASilentServerTimesOutWithTheTimeOutCode) {
    net::SessionConfiguration configuration = nettest::testConfiguration();
    // 300 ms keeps the test short; the silent route never replies, so only the timeout can end the
    // transfer.
    configuration.timeoutInterval = std::chrono::milliseconds(300);

    auto response = fetch(session(configuration)->request(server->baseUrl() + "silent"));

    ASSERT_FALSE(response.result);
    EXPECT_EQ(response.result.error().code(), static_cast<int>(net::UrlErrorCode::timedOut));
    // There is no body, yet the server did receive the request: the timeout struck while waiting
    // for the reply, after connecting.
    EXPECT_FALSE(response.data);
    EXPECT_EQ(server->requests().size(), 1u);
}

TEST_F(SessionTransfer, AClosedPortCannotBeConnectedTo) {
    // A port with no listener, so the connection is refused before any TLS starts.
    auto url = "https://127.0.0.1:" + std::to_string(loopback::unusedLoopbackPort()) + "/ok";

    auto response = fetch(session()->request(url));

    ASSERT_FALSE(response.result);
    EXPECT_EQ(response.result.error().code(), static_cast<int>(net::UrlErrorCode::cannotConnectToHost));
    // Neither a response nor a body exists, but unlike the invalid-URL case the request was built.
    EXPECT_FALSE(response.response);
    EXPECT_FALSE(response.data);
    EXPECT_TRUE(response.request) << "the request was built and is reported";
}

TEST_F(SessionTransfer, AnInvalidUrlFailsWithoutARequest) {
    // Parsing fails before any request is built, so the error carries both the session kind and
    // the URL error code.
    auto response = fetch(session()->request("not a url"));

    ASSERT_FALSE(response.result);
    EXPECT_EQ(response.result.error().kind(), net::SessionError::Kind::invalidUrl);
    EXPECT_EQ(response.result.error().code(), static_cast<int>(net::UrlErrorCode::badUrl));
    EXPECT_FALSE(response.request);
}

// Each new connection must run the pin check: a resumed TLS session would
// skip certificate verification altogether.
TEST_F(SessionTransfer, EveryConnectionMakesAFullHandshake) {
    // `Connection: close` ends each connection after one reply, so the second request needs a new
    // connection, which is the one that could resume.
    server->route("/close", [](const auto&) {
        return loopback::Reply{200, {{"Content-Type", "application/json"}, {"Connection", "close"}}, "{}"};
    });
    auto client = session();

    EXPECT_TRUE(fetch(client->request(server->baseUrl() + "close")).result);
    EXPECT_TRUE(fetch(client->request(server->baseUrl() + "close")).result);

    // Two connections and no resumed handshakes mean both went through certificate verification.
    EXPECT_EQ(server->connectionCount(), 2u);
    EXPECT_EQ(server->resumedHandshakes(), 0u);
}

TEST_F(SessionTransfer, TransfersRunSideBySideAndEndingTheSessionCancelsTheRest) {
    auto client = session();
    std::optional<net::DataResponse> silent;
    // Registered without `fetch`, so nothing waits for it here; its handler can only run during a
    // later run of the main loop.
    client->request(server->baseUrl() + "silent")
        ->responseData(foundation::DispatchQueue::main(),
                       [&](auto response) { silent = std::move(response); });

    // The quick request completes while the silent one is still open on the same session, so
    // transfers do not queue behind each other.
    auto quick = fetch(client->request(server->baseUrl() + "ok"));
    EXPECT_TRUE(quick.result);
    EXPECT_FALSE(silent) << "the silent request is still waiting";

    // Dropping the last reference ends the session; the pending silent transfer must then finish
    // as cancelled, delivered on the main loop.
    client.reset();
    ASSERT_TRUE(
        foundation::RunLoop::main().runUntil([&] { return silent.has_value(); }, std::chrono::seconds(20)));
    ASSERT_FALSE(silent->result);
    EXPECT_EQ(silent->result.error().code(), static_cast<int>(net::UrlErrorCode::cancelled));
}

TEST_F(SessionTransfer, TheStandardConfigurationTakesItsTrustAnchorsFromTheEnvironment) {
    {
        // Inside this block the standard configuration finds the test root through SSL_CERT_FILE;
        // leaving the block restores the variable.
        testing_support::ScopedEnvironmentVariable file("SSL_CERT_FILE",
                                                        loopback::Pki::shared().anchorsFile().c_str());
        EXPECT_TRUE(
            fetch(session(net::SessionConfiguration::standard())->request(server->baseUrl() + "ok")).result);
    }
    // With both variables unset, only the system's own anchors remain, and they do not include the
    // test root.
    testing_support::ScopedEnvironmentVariable file("SSL_CERT_FILE", nullptr);
    testing_support::ScopedEnvironmentVariable directory("SSL_CERT_DIR", nullptr);
    auto refused = fetch(session(net::SessionConfiguration::standard())->request(server->baseUrl() + "ok"));
    ASSERT_FALSE(refused.result) << "the system's anchors do not know the test root";
    // Still one request: the refused connection failed in the handshake and delivered no request
    // to the server.
    EXPECT_EQ(server->requests().size(), 1u);
}

TEST_F(SessionTransfer, TheStandardConfigurationTakesAHashedCertificateDirectoryFromTheEnvironment) {
    // The layout OpenSSL looks up by subject: "<subject hash>.0".
    testing_support::TemporaryDirectory directory;
    const auto& root = TestCertificates::shared().root.identity();
    char name[16];
    // %08lx pads the hash to 8 hex digits; with ".0" and the terminator that uses 11 of the 16
    // bytes.
    std::snprintf(name, sizeof name, "%08lx.0", X509_subject_name_hash(root.certificate.get()));
    testing_support::writeTextFile(directory.path() / name, root.pem());
    // SSL_CERT_FILE is unset, so the directory is the only place the test root can come from.
    testing_support::ScopedEnvironmentVariable file("SSL_CERT_FILE", nullptr);
    testing_support::ScopedEnvironmentVariable certificates("SSL_CERT_DIR", directory.path().c_str());

    auto response = fetch(session(net::SessionConfiguration::standard())->request(server->baseUrl() + "ok"));

    EXPECT_TRUE(response.result) << response.result.error().description();
}

} // namespace
