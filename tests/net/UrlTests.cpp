/*
 * Checks URL parsing against a table of texts, as well as query appending and header editing that
 * ignores case. Each table row says whether its text parses and which host and port it reports.
 * The table's test names come from `readableName`, so each case is named after its own text.
 */
#include "platform/net/HttpHeaders.h"
#include "platform/net/Url.h"
#include "testing/CaseNames.h"

#include <gtest/gtest.h>

namespace {

// `host` and `port` are checked only when `parses` is true; a URL with no port reports nullopt,
// not the scheme's default.
struct UrlCase {
    const char* text;
    bool parses;
    std::optional<std::string> host;
    std::optional<int> port;
};

class UrlParsing : public testing::TestWithParam<UrlCase> {};

TEST_P(UrlParsing, GivesTheHostOrNone) {
    const auto& example = GetParam();
    auto url = net::Url::parse(example.text);
    ASSERT_EQ(url.has_value(), example.parses);
    if (!url)
        return;
    EXPECT_EQ(url->host(), example.host);
    EXPECT_EQ(url->port(), example.port);
}

// In this table the host keeps its letter case while a capitalised scheme is accepted, and IPv6
// brackets are stripped. A file URL parses with no host. A missing scheme, an empty text, an empty
// host or a space in the host all fail.
INSTANTIATE_TEST_SUITE_P(Texts, UrlParsing,
                         testing::Values(UrlCase{"https://api.example.com/v1/", true, "api.example.com",
                                                 std::nullopt},
                                         UrlCase{"https://127.0.0.1:8443/", true, "127.0.0.1", 8443},
                                         UrlCase{"https://[::1]:8443/x", true, "::1", 8443},
                                         UrlCase{"HTTPS://Example.COM", true, "Example.COM", std::nullopt},
                                         UrlCase{"file:///etc/hosts", true, std::nullopt, std::nullopt},
                                         UrlCase{"api.example.com/v1/", false, std::nullopt, std::nullopt},
                                         UrlCase{"", false, std::nullopt, std::nullopt},
                                         UrlCase{"https:///v1/", false, std::nullopt, std::nullopt},
                                         UrlCase{"https://exa mple.com/", false, std::nullopt, std::nullopt}),
                         [](const auto& info) { return testing_support::readableName({info.param.text}); });

TEST(Url, AppendingQueryJoinsAnExistingQueryAndKeepsTheFragment) {
    auto plain = net::Url::parse("https://example.com/a");
    EXPECT_EQ(plain->appendingQuery("k=v").absoluteString(), "https://example.com/a?k=v");

    auto withQuery = net::Url::parse("https://example.com/a?x=1#top");
    auto joined = withQuery->appendingQuery("k=v");
    // The new pair joins the existing query with '&', and the fragment stays after it.
    EXPECT_EQ(joined.query(), "x=1&k=v");
    EXPECT_EQ(joined.absoluteString(), "https://example.com/a?x=1&k=v#top");
}

TEST(HttpHeaders, UpdateReplacesWithoutRegardToCaseAndKeepsThePosition) {
    net::HttpHeaders headers{{"accept", "application/json"}, {"Cache-Control", "no-cache"}};
    // Matching `accept` regardless of case, update replaces both name and value in place at index
    // 0; the unknown name is appended at index 2.
    headers.update("Accept", "text/html");
    headers.update("Authorization", "Bearer t");

    ASSERT_EQ(headers.size(), 3u);
    EXPECT_EQ(headers.fields()[0], (net::HttpHeader{"Accept", "text/html"}));
    EXPECT_EQ(headers.fields()[2].name, "Authorization");
    EXPECT_EQ(headers.value("AUTHORIZATION"), "Bearer t");
    // Removal and lookup ignore case too.
    headers.remove("cache-control");
    EXPECT_FALSE(headers.value("Cache-Control"));
}

} // namespace
