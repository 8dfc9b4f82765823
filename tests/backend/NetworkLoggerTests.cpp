/*
 * Tests the network logger's output. Pretty printing accepts only JSON objects and arrays, and
 * refuses input that is too deep or would print too long. Curl commands render the method,
 * headers, body and URL, each on its own continued line, with the Authorization value masked.
 * Entries from the shared logger carry fixed prefixes, log types and the "Network" category. The
 * last two tests install an extension first, so the endpoint has a configured address and headers.
 */
#include "BackendFixture.h"
#include "backend/NetworkLogger.h"
#include "platform/foundation/logging/Log.h"

using dewdrop::NetworkLogger;
using dewdrop::ResponseLogging;

namespace {

using NetworkLoggerTest = backend_testing::ExtensionBundleTest;

TEST(NetworkLogger, PrettyPrintsOnlyJsonObjectsAndArrays) {
    // Printing uses a two-space indent and ": " after keys, and places one member per line.
    EXPECT_EQ(NetworkLogger::prettyPrintedJSON(R"({"a":1})"), "{\n  \"a\": 1\n}");
    EXPECT_EQ(NetworkLogger::prettyPrintedJSON("[1]"), "[\n  1\n]");
    // Scalars, HTML, empty text and truncated JSON all yield no value, so callers show no pretty
    // body for them.
    for (const char* notShown : {"\"text\"", "42", "<html><body>Oops</body></html>", "", "{\"a\":"})
        EXPECT_FALSE(NetworkLogger::prettyPrintedJSON(notShown)) << notShown;
}

// Printing recurses once per level and indents by the depth: a body nested
// 20 000 deep took gigabytes and many seconds to print, one nested 100 000
// deep ended the process.
TEST(NetworkLogger, PrettyPrintingIsBoundedInDepthAndLength) {
    constexpr auto depthLimit = NetworkLogger::maximumPrettyPrintedDepth;
    constexpr auto lengthLimit = NetworkLogger::maximumPrettyPrintedLength;
    auto nested = [](std::size_t depth, const std::string& inner = "") {
        return std::string(depth, '[') + inner + std::string(depth, ']');
    };
    // A depth exactly at the limit still prints; one level more, or the far deeper bodies, yields
    // nothing.
    EXPECT_TRUE(NetworkLogger::prettyPrintedJSON(nested(depthLimit)));
    for (std::size_t depth : {depthLimit + 1, std::size_t(20'000), std::size_t(100'000)})
        EXPECT_FALSE(NetworkLogger::prettyPrintedJSON(nested(depth))) << depth;
    // Nesting deeper than the limit inside an object member is refused too, not only at the top
    // level.
    EXPECT_FALSE(NetworkLogger::prettyPrintedJSON(R"({"a":)" + nested(100'000, "1") + "}"));
    // Brackets inside a text are no nesting.
    EXPECT_TRUE(NetworkLogger::prettyPrintedJSON(R"(["\"[)" + std::string(1000, '[') + R"("])"));

    // Shallow and short, but indented 2 x 60 spaces per element once printed.
    std::string elements = "1";
    for (int index = 0; index < 2000; ++index)
        elements += ",1";
    // The input is about 4 100 bytes (60 levels around 2 001 elements). Printed, every element
    // sits on its own line behind 120 spaces, which comes to over 240 000 bytes. So the short
    // input must be refused because of its printed length.
    ASSERT_LT(nested(60, elements).size(), lengthLimit);
    EXPECT_FALSE(NetworkLogger::prettyPrintedJSON(nested(60, elements)));
    // A string value as long as the limit pushes the output past it once the key, quotes and
    // braces are added.
    EXPECT_FALSE(NetworkLogger::prettyPrintedJSON(R"({"a":")" + std::string(lengthLimit, 'x') + R"("})"));

    // Leaving 100 characters under the limit makes room for the key, quotes, braces and line
    // breaks, so the value prints and still fits.
    const auto fits =
        NetworkLogger::prettyPrintedJSON(R"({"a":")" + std::string(lengthLimit - 100, 'x') + R"("})");
    ASSERT_TRUE(fits);
    EXPECT_LE(fits->size(), lengthLimit);
}

TEST(NetworkLogger, CurlCommandRendersEachPartThatIsPresent) {
    net::UrlRequest request{.url = "https://api.example.com/v1/plant/user/widget",
                            .method = net::HttpMethod::get,
                            .headers = {{"accept", "application/json"},
                                        {"Cache-Control", "no-cache"},
                                        {"App-Version", "3.2.1"},
                                        {"Authorization", "Bearer secret-token"}}};
    // Header order follows the request. Each part ends with a backslash continuation, and the URL
    // comes last without one.
    EXPECT_EQ(NetworkLogger::curlCommand(request), "curl -k -X GET \\\n"
                                                   "-H \"accept: application/json\" \\\n"
                                                   "-H \"Cache-Control: no-cache\" \\\n"
                                                   "-H \"App-Version: 3.2.1\" \\\n"
                                                   "-H \"Authorization: <private>\" \\\n"
                                                   "https://api.example.com/v1/plant/user/widget");

    net::UrlRequest post{
        .url = "https://a.example/x", .method = net::HttpMethod::post, .body = R"({"k":"v"})"};
    EXPECT_EQ(NetworkLogger::curlCommand(post),
              "curl -k -X POST \\\n-d '{\"k\":\"v\"}' \\\nhttps://a.example/x");

    // A two-byte non-text body is left out, and so is an empty body. With no URL and the default
    // method, only the prefix remains.
    net::UrlRequest binary{.body = std::string("\xff\xfe", 2)};
    EXPECT_EQ(NetworkLogger::curlCommand(binary), "curl -k ");
    EXPECT_EQ(NetworkLogger::curlCommand(net::UrlRequest{.body = ""}), "curl -k ");

    net::UrlRequest lowerCase{.headers = {{"authorization", "Bearer secret-token"}}};
    // Masking matches the header name in any letter case.
    EXPECT_EQ(NetworkLogger::curlCommand(lowerCase), "curl -k -H \"authorization: <private>\" \\\n");
}

TEST_F(NetworkLoggerTest, EntriesHaveTheirFormatsTypesAndNeverTheCredential) {
    storeCredentialData(R"("secret-token")");
    install();
    const auto& endpoint = dewdrop::WidgetEndpointItem::getWidgetData;
    foundation::LogCapture capture;
    auto& logger = NetworkLogger::shared();

    // The six calls must produce exactly six entries, in call order, which the indexed checks
    // below rely on.
    logger.logRequest(endpoint);
    logger.logCurlCommand(
        net::UrlRequest{.url = *endpoint.url(), .method = endpoint.method(), .headers = *endpoint.headers()});
    logger.logResponse(ResponseLogging::success(R"({"a":1})", endpoint));
    // A success body that is a bare JSON string is not pretty-printed, so its entry shows "Empty
    // Response".
    logger.logResponse(ResponseLogging::success("\"fragment\"", endpoint));
    logger.logResponse(ResponseLogging::failure("x", endpoint, R"({"message":"x"})"));
    logger.logResponse(ResponseLogging::failure("Network error", endpoint, std::nullopt));

    auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 6u);
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.subsystem, logger.subsystem());
        EXPECT_EQ(entry.category, "Network");
        EXPECT_EQ(entry.message.find("secret-token"), std::string::npos) << entry.message;
    }
    const std::string url = "https://api.example.com/v1/plant/user/widget";
    EXPECT_EQ(entries[0].type, foundation::LogType::defaultType);
    // The request entry is the endpoint's description, and that description already shows the
    // Authorization header masked.
    EXPECT_EQ(entries[0].message, "\n\n🚀REQUEST: " + endpoint.description());
    EXPECT_NE(entries[0].message.find("Authorization: <private>"), std::string::npos);

    EXPECT_EQ(entries[1].type, foundation::LogType::defaultType);
    EXPECT_TRUE(entries[1].message.starts_with("\n\n💫Curl String:\n\n curl -k -X GET \\\n"));
    EXPECT_NE(entries[1].message.find("-H \"Authorization: <private>\" \\\n"), std::string::npos);
    // The curl entry ends with the URL followed by a space and a newline.
    EXPECT_TRUE(entries[1].message.ends_with(url + " \n"));

    EXPECT_EQ(entries[2].type, foundation::LogType::defaultType);
    EXPECT_EQ(entries[2].message, "\n\n📩 RESPONSE [SUCCESS] " + url + "\n{\n  \"a\": 1\n}");
    EXPECT_EQ(entries[3].message, "\n\n📩 RESPONSE [SUCCESS] " + url + "\nEmpty Response");

    EXPECT_EQ(entries[4].type, foundation::LogType::error);
    EXPECT_EQ(entries[4].message, "\n\n🆘 RESPONSE [FAILURE] " + url + "\nx\n{\n  \"message\": \"x\"\n}");
    // A failure without a body shows its reason and then "Empty Response".
    EXPECT_EQ(entries[5].message, "\n\n🆘 RESPONSE [FAILURE] " + url + "\nNetwork error\nEmpty Response");
}

// A server's message is the reason of a failure entry; however long, the
// entry stays small and its text whole characters.
TEST_F(NetworkLoggerTest, EveryArgumentOfAnEntryIsBounded) {
    install();
    const auto& endpoint = dewdrop::WidgetEndpointItem::getWidgetData;
    std::string reason;
    // 100 000 two-byte characters make a 200 000-byte reason and a body of similar size.
    for (int index = 0; index < 100'000; ++index)
        reason += "\u00e9";
    const std::string body = R"({"message":")" + reason + R"("})";
    foundation::LogCapture capture;

    NetworkLogger::shared().logResponse(ResponseLogging::failure(reason, endpoint, body));

    auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 1u);
    const std::string& message = entries[0].message;
    // The reason is cut to the argument limit. Whatever else the entry holds stays within a second
    // limit's worth.
    EXPECT_LE(message.size(), 2 * NetworkLogger::maximumArgumentLength);
    // The cut ends on a whole character followed by an ellipsis. The body is too long to
    // pretty-print, so it shows as "Empty Response".
    EXPECT_TRUE(message.ends_with("\u00e9\u2026\nEmpty Response")) << message.substr(message.size() - 40);
}

} // namespace
