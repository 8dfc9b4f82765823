/*
 * Tests the API provider against a loopback HTTPS server. Each test sets the server's reply or
 * certificate, runs one request through fetch, and checks the completion's result, error kind and
 * status code, and the order of the network log entries. The parameterised suites cover reply
 * bodies and content types, refused server certificates and unusable base addresses. The single
 * tests cover decoding details, timeouts, calls from several threads, a request without a
 * completion, and download. kinds and failureReasonAndBody turn the captured log messages into
 * values that can be compared, by matching the fixed emoji prefixes of each entry.
 */
#include "LoopbackBackend.h"
#include "testing/CaseNames.h"

#include <thread>

using dewdrop::APIClientError;
using loopback::TestCertificates;
using Case = dewdrop::APIClientError::Case;

namespace {

// The log entries of one exchange by kind, in order.
enum class Entry { request, curl, success, failure };

// Sorts each captured message into a kind by its fixed prefix. A message that matches none of the
// four prefixes is dropped, so the result holds only the request, curl, success and failure
// entries, in the order they were logged.
std::vector<Entry> kinds(const std::vector<foundation::LogEntry>& entries) {
    std::vector<Entry> result;
    for (const auto& entry : entries) {
        const auto& text = entry.message;
        if (text.starts_with("\n\n🚀REQUEST: "))
            result.push_back(Entry::request);
        else if (text.starts_with("\n\n💫Curl String:"))
            result.push_back(Entry::curl);
        else if (text.starts_with("\n\n📩 RESPONSE [SUCCESS] "))
            result.push_back(Entry::success);
        else if (text.starts_with("\n\n🆘 RESPONSE [FAILURE] "))
            result.push_back(Entry::failure);
    }
    return result;
}

// The failure entry's reason and body lines.
std::pair<std::string, std::string> failureReasonAndBody(const std::string& message, const std::string& url) {
    // Skips the failure prefix, the URL and the one separator character after it, so the rest
    // starts with the reason. The url passed in must be exactly the logged one, or the cut lands
    // in the wrong place.
    std::string rest = message.substr(std::string("\n\n🆘 RESPONSE [FAILURE] ").size() + url.size() + 1);
    auto lineFeed = rest.find('\n');
    // If there is no line feed, find returns npos and npos + 1 wraps to 0, so the reason and the
    // body are both the whole rest.
    return {rest.substr(0, lineFeed), rest.substr(lineFeed + 1)};
}

// One reply with its expected outcome. failure holds the expected error kind, or nullopt for
// success. statusCode is compared only when failure is set. log is the expected sequence of entry
// kinds.
struct ExchangeCase {
    const char* name;
    loopback::Reply reply;
    std::optional<Case> failure;
    std::int64_t statusCode;
    std::vector<Entry> log;
    // Log entries written before the completion ran.
    std::size_t loggedBeforeCompletion;
};

class ProviderExchange : public backend_testing::LoopbackBackendTest,
                         public testing::WithParamInterface<ExchangeCase> {};

// Whatever the reply, the server must receive exactly one request, and it must carry the bearer
// credential. entriesAtCompletion shows whether the last log entry was written before or after the
// completion ran.
TEST_P(ProviderExchange, CompletesOnceOnTheMainQueueAndLogsInOrder) {
    const auto& example = GetParam();
    answer(example.reply);

    auto exchange = fetch(provider());

    ASSERT_TRUE(exchange.result);
    if (example.failure) {
        ASSERT_FALSE(*exchange.result);
        EXPECT_EQ(exchange.result->error().kind(), *example.failure)
            << exchange.result->error().debugMessage();
        EXPECT_EQ(exchange.result->error().statusCode(), example.statusCode);
    } else {
        // debugMessage is streamed only when this assertion fails, which means result holds an
        // error, so error() is valid there.
        ASSERT_TRUE(*exchange.result) << exchange.result->error().debugMessage();
    }
    EXPECT_EQ(kinds(exchange.entries), example.log);
    // For HtmlErrorPage, 2 of the 3 entries come before the completion, so the failure entry is
    // logged after it. For ServerErrorBody, all 3 entries are logged first.
    EXPECT_EQ(exchange.entriesAtCompletion, example.loggedBeforeCompletion);
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].header("Authorization"), std::string("Bearer ") + credential);
}

using enum Entry;

// A JSON error body gives handledError: status 401 for the 401 reply, and 0 for the 200 text/plain
// one. An empty body, an HTML page, or a widget body under text/plain gives decoding with -1015,
// and its failure entry comes after the completion. A 200 JSON body that does not fit the widget
// type logs success first and then failure.
INSTANTIATE_TEST_SUITE_P(
    Responses, ProviderExchange,
    testing::Values(
        ExchangeCase{"WidgetBody",
                     loopback::Reply::json(200, backend_testing::widgetBody),
                     std::nullopt,
                     0,
                     {request, curl, success},
                     3},
        ExchangeCase{"ServerErrorBody",
                     loopback::Reply::json(401, R"({"message":"x","statusCode":7})"),
                     Case::handledError,
                     401,
                     {request, curl, failure},
                     3},
        ExchangeCase{"HtmlErrorPage",
                     loopback::Reply::withContentType(500, "text/html", "<html>Oops</html>"),
                     Case::decoding,
                     -1015,
                     {request, curl, failure},
                     2},
        ExchangeCase{"JsonThatDoesNotFit",
                     loopback::Reply::json(200, R"({"watering":{"todayTasks":[{"userPlantId":"12"}]}})"),
                     Case::decoding,
                     -1015,
                     {request, curl, success, failure},
                     3},
        ExchangeCase{"JsonUnderAnotherContentType",
                     loopback::Reply::withContentType(200, "text/plain", backend_testing::widgetBody),
                     Case::decoding,
                     -1015,
                     {request, curl, failure},
                     2},
        ExchangeCase{
            "ErrorBodyUnderAnotherContentType",
            loopback::Reply::withContentType(200, "text/plain", R"({"message":"m","statusCode":200})"),
            Case::handledError,
            0,
            {request, curl, failure},
            3},
        ExchangeCase{"EmptySuccessBody",
                     loopback::Reply{.status = 200},
                     Case::decoding,
                     -1015,
                     {request, curl, failure},
                     2},
        ExchangeCase{
            "NoContent", loopback::Reply{.status = 204}, Case::decoding, -1015, {request, curl, failure}, 2},
        ExchangeCase{"EmptyBodyOfAnotherSuccessCode",
                     loopback::Reply{.status = 202},
                     Case::decoding,
                     -1015,
                     {request, curl, failure},
                     2},
        ExchangeCase{"EmptyErrorBody",
                     loopback::Reply{.status = 503},
                     Case::decoding,
                     -1015,
                     {request, curl, failure},
                     2}),
    testing_support::CaseName{});

using APIProviderTest = backend_testing::LoopbackBackendTest;

// Besides the decoded fields, this pins the exact success entry: the full URL, a line feed, then
// the pretty-printed body.
TEST_F(APIProviderTest, DecodesTheWidgetBody) {
    answer(loopback::Reply::json(200, backend_testing::widgetBody));

    auto exchange = fetch(provider());

    ASSERT_TRUE(exchange.result && *exchange.result);
    const auto& watering = (*exchange.result)->watering;
    ASSERT_TRUE(watering);
    EXPECT_EQ(watering->overdueTasks->at(0).name, "Fern");
    EXPECT_EQ(watering->todayTasks->at(0).userPlantID, 2);
    EXPECT_EQ(watering->upcomingTasks, std::vector<dewdrop::Task>{});
    EXPECT_EQ(exchange.entries[2].message,
              "\n\n📩 RESPONSE [SUCCESS] " + server->baseUrl() + "plant/user/widget\n" +
                  *dewdrop::NetworkLogger::prettyPrintedJSON(backend_testing::widgetBody));
}

// The error takes the HTTP status 401, not the body's statusCode 7. Its serviceName is built from
// method and path, not from the body's "other". The log shows the message as the reason and the
// raw body pretty-printed.
TEST_F(APIProviderTest, ServerErrorBodyTakesTheResponseStatusAndTheServiceName) {
    answer(loopback::Reply::json(401, R"({"message":"x","statusCode":7,"serviceName":"other"})"));

    auto exchange = fetch(provider());

    const auto& error = exchange.result->error();
    ASSERT_EQ(error.kind(), Case::handledError);
    EXPECT_EQ(error.message(), "x");
    EXPECT_EQ(error.statusCode(), 401);
    EXPECT_EQ(error.serviceName(), "GET - plant/user/widget");
    auto [reason, body] =
        failureReasonAndBody(exchange.entries[2].message, server->baseUrl() + "plant/user/widget");
    EXPECT_EQ(reason, "x");
    EXPECT_EQ(body, *dewdrop::NetworkLogger::prettyPrintedJSON(
                        R"({"message":"x","statusCode":7,"serviceName":"other"})"));
}

// A 200 body whose userPlantId is a string fails decoding after the success entry, so the failure
// is the fourth entry (index 3). Its reason is the decoder's debugMessage, and its body reads
// Empty Response instead of the received JSON.
TEST_F(APIProviderTest, DecodingFailureLogsTheDecodersDescriptionWithoutTheBody) {
    answer(loopback::Reply::json(200, R"({"watering":{"todayTasks":[{"userPlantId":"12"}]}})"));

    auto exchange = fetch(provider());

    const auto& error = exchange.result->error();
    ASSERT_EQ(error.kind(), Case::decoding);
    EXPECT_EQ(error.message(), "Decoding Error");
    EXPECT_NE(error.debugMessage().find("typeMismatch"), std::string::npos) << error.debugMessage();
    EXPECT_NE(error.debugMessage().find("userPlantId"), std::string::npos) << error.debugMessage();
    auto [reason, body] =
        failureReasonAndBody(exchange.entries[3].message, server->baseUrl() + "plant/user/widget");
    EXPECT_EQ(reason, error.debugMessage());
    EXPECT_EQ(body, "Empty Response");
}

TEST_F(APIProviderTest, AnUnreachablePortIsANetworkError) {
    // The base address points at the loopback port from unusedLoopbackPort instead of the test
    // server. The expected network error carries status 400.
    configureBaseUrl("https://127.0.0.1:" + std::to_string(loopback::unusedLoopbackPort()) + "/");

    auto exchange = fetch(provider());

    ASSERT_FALSE(*exchange.result);
    EXPECT_EQ(exchange.result->error().kind(), Case::networkError);
    EXPECT_EQ(exchange.result->error().statusCode(), 400);
    EXPECT_EQ(kinds(exchange.entries), (std::vector{request, curl, failure}));
    auto [reason, body] = failureReasonAndBody(exchange.entries[2].message,
                                               *context->config->awsBaseUrl() + "plant/user/widget");
    EXPECT_EQ(reason, "Network error");
    EXPECT_EQ(body, "Empty Response");
}

TEST_F(APIProviderTest, AServerThatNeverAnswersTimesOut) {
    // The server never answers. provider gets a 300 ms duration, and the expected outcome is a
    // timeout with status -1001 rather than a network error.
    answer(loopback::Reply::silence());

    auto exchange = fetch(provider(std::chrono::milliseconds(300)));

    ASSERT_FALSE(*exchange.result);
    EXPECT_EQ(exchange.result->error().kind(), Case::timeout);
    EXPECT_EQ(exchange.result->error().statusCode(), -1001);
    EXPECT_EQ(kinds(exchange.entries), (std::vector{request, curl, failure}));
    EXPECT_EQ(
        failureReasonAndBody(exchange.entries[2].message, server->baseUrl() + "plant/user/widget").first,
        "Timeout");
}

// served selects which identity from the shared test certificates the server presents.
struct RefusalCase {
    const char* name;
    const loopback::TlsIdentity& (*served)(const TestCertificates&);
};

class PinnedRefusal : public backend_testing::LoopbackBackendTest,
                      public testing::WithParamInterface<RefusalCase> {};

// The credential goes out only to the pinned server: a refused one sees no
// request byte at all.
TEST_P(PinnedRefusal, IsANetworkErrorAndTheServerSeesNothing) {
    // The reply stays the normal widget body, so only the presented certificate can cause the
    // failure.
    serve(GetParam().served(TestCertificates::shared()));
    answer(loopback::Reply::json(200, backend_testing::widgetBody));

    auto exchange = fetch(provider());

    ASSERT_FALSE(*exchange.result);
    EXPECT_EQ(exchange.result->error().kind(), Case::networkError);
    EXPECT_EQ(kinds(exchange.entries), (std::vector{request, curl, failure}));
    // A connection count of at least one proves the client did try to connect. The empty request
    // list therefore means a refusal, not a request that was never made.
    EXPECT_GE(server->connectionCount(), 1u);
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(server->applicationBytesReceived(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, PinnedRefusal,
    testing::Values(RefusalCase{"ValidButUnpinned", [](const TestCertificates& pki) -> const auto& { return pki.otherLeaf;
} // namespace
}
, RefusalCase{"SelfSigned", [](const TestCertificates& pki) -> const auto& {return pki.selfSigned;
}
}
, RefusalCase{"WrongHostName", [](const TestCertificates& pki) -> const auto& {return pki.wrongHostLeaf;
}
}),
    testing_support::CaseName{});

// backend.der matches the fixture's sslCertName backend, so each identity is pinned here and is
// still expected to be refused.
TEST_F(APIProviderTest, SelfSignedAndWrongHostAreRefusedEvenWhenTheyArePinned) {
    const auto& pki = TestCertificates::shared();
    // One fixture runs both identities in turn. Each round rewrites the pinned file, the served
    // identity and the reply before fetching.
    for (const auto* served : {&pki.selfSigned, &pki.wrongHostLeaf}) {
        writeCertificate("backend.der", served->der());
        serve(*served);
        answer(loopback::Reply::json(200, backend_testing::widgetBody));

        auto exchange = fetch(provider());

        ASSERT_FALSE(*exchange.result);
        EXPECT_EQ(exchange.result->error().kind(), Case::networkError);
        EXPECT_TRUE(server->requests().empty());
    }
}

TEST_F(APIProviderTest, APinnedIntermediateAcceptsTheLeavesItIssued) {
    const auto& pki = TestCertificates::shared();
    // Pinning the intermediate instead of a leaf makes otherLeaf acceptable, though the refusal
    // suite rejects it when nothing above it is pinned.
    writeCertificate("backend.der", pki.intermediate.identity().der());
    serve(pki.otherLeaf);
    answer(loopback::Reply::json(200, backend_testing::widgetBody));

    auto exchange = fetch(provider());

    EXPECT_TRUE(*exchange.result);
}

// A baseUrl of nullopt means a configuration with no awsBaseUrl at all, as opposed to one holding
// an unusable address.
struct InvalidBaseCase {
    const char* name;
    std::optional<std::string> baseUrl;
};

class UnusableBaseAddress : public backend_testing::LoopbackBackendTest,
                            public testing::WithParamInterface<InvalidBaseCase> {};

// The request carries the bearer credential: it goes out over https only.
TEST_P(UnusableBaseAddress, CompletesWithInvalidURLWithoutContactingAnyone) {
    if (GetParam().baseUrl) {
        configureBaseUrl(*GetParam().baseUrl);
    } else {
        // Production keeps only sslCertName, so the reinstalled context has no base address.
        writeConfig(foundation::PropertyDictionary{
            {"Production", foundation::PropertyDictionary{{"sslCertName", std::string("backend")}}}});
        context = install();
    }

    auto exchange = fetch(provider());

    ASSERT_FALSE(*exchange.result);
    EXPECT_EQ(exchange.result->error().kind(), Case::invalidURL);
    // With no usable URL there is no curl entry, and both entries are logged before the completion
    // runs.
    EXPECT_EQ(kinds(exchange.entries), (std::vector{request, failure}));
    EXPECT_EQ(exchange.entriesAtCompletion, 2u);
    EXPECT_EQ(server->connectionCount(), 0u);
}

// PathGluedOntoThePort lacks the trailing slash, so the path would follow the port directly.
// PlainHttp differs from a valid case only in its scheme.
INSTANTIATE_TEST_SUITE_P(Configurations, UnusableBaseAddress,
                         testing::Values(InvalidBaseCase{"Missing", std::nullopt},
                                         InvalidBaseCase{"PlainHttp", "http://127.0.0.1:9/"},
                                         InvalidBaseCase{"NoHost", "https:///v1/"},
                                         InvalidBaseCase{"NotAUrl", "api.example.com/v1/"},
                                         InvalidBaseCase{"PathGluedOntoThePort", "https://127.0.0.1:8443"}),
                         testing_support::CaseName{});

// Without its trailing slash the base address glues the path onto the host
// name; that host is not the pinned one and is never contacted.
TEST_F(APIProviderTest, ABaseAddressWithoutTrailingSlashNeverReachesAnotherHost) {
    configureBaseUrl("https://localhost");

    auto exchange = fetch(provider());

    ASSERT_FALSE(*exchange.result);
    EXPECT_EQ(exchange.result->error().kind(), Case::networkError);
    // The curl entry at index 1 holds the glued address, which shows the request was built and
    // logged before the connection failed.
    EXPECT_NE(exchange.entries[1].message.find("https://localhostplant/user/widget"), std::string::npos);
}

TEST_F(APIProviderTest, AnEmptyBodyIsAnEmptyResponseWhenThatIsTheRequestedType) {
    answer(loopback::Reply{.status = 204});

    // With EmptyResponse as the requested type, a 204 succeeds, and only the request and curl
    // entries are logged, with no success entry.
    auto exchange = fetch<dewdrop::EmptyResponse>(provider());

    ASSERT_TRUE(*exchange.result);
    EXPECT_EQ(kinds(exchange.entries), (std::vector{request, curl}));
}

TEST_F(APIProviderTest, RequestsFromAnyThreadCompleteOnTheMainQueue) {
    answer(loopback::Reply::json(200, backend_testing::widgetBody));
    // All three threads share this one client.
    auto client = provider();
    std::vector<bool> onMainThread;
    std::vector<std::thread> callers;
    for (int index = 0; index < 3; ++index) {
        callers.emplace_back([&] {
            client.request<dewdrop::GetWidgetResponse>(
                dewdrop::WidgetEndpointItem::getWidgetData, [&](auto result) {
                    EXPECT_TRUE(result);
                    // Completions append here. The test relies on them running on the main queue,
                    // which is why the vector has no lock.
                    onMainThread.push_back(foundation::RunLoop::isMainThread());
                });
        });
    }
    // Joining only waits for the three calls to return. The completions are collected below by
    // running the main run loop, for up to 20 seconds, until all three have arrived.
    for (auto& caller : callers)
        caller.join();

    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return onMainThread.size() == 3; },
                                                     std::chrono::seconds(20)));
    EXPECT_EQ(onMainThread, std::vector<bool>(3, true));
    EXPECT_EQ(server->requests().size(), 3u);
}

// Nobody would receive the result (calling the empty completion would end
// the process): the request is not sent.
TEST_F(APIProviderTest, ARequestWithoutCompletionIsNotSent) {
    answer(loopback::Reply::json(200, backend_testing::widgetBody));
    auto client = provider();

    // The request with an empty completion is issued before a normal fetch on the same client. If
    // it had been sent, the server would count two requests.
    client.request<dewdrop::GetWidgetResponse>(dewdrop::WidgetEndpointItem::getWidgetData, {});
    auto exchange = fetch(client);

    EXPECT_TRUE(*exchange.result);
    EXPECT_EQ(server->requests().size(), 1u) << "only the request with a completion went out";
}

TEST_F(APIProviderTest, DownloadDoesNothing) {
    bool called = false;
    // The completion flags any call, and draining the pending main-queue work gives it the chance
    // to run.
    provider().download(server->baseUrl() + "file", "file.bin", [&](auto) { called = true; });
    foundation::RunLoop::main().runPending();
    EXPECT_FALSE(called);
    EXPECT_EQ(server->connectionCount(), 0u);
}

} // namespace
