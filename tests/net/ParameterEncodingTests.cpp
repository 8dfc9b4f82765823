/*
 * Checks how parameters are encoded into a request. For a GET, URL query encoding appends sorted,
 * percent-escaped pairs to the URL; for a POST it produces a form body. JSON encoding writes the
 * object as the body. The tests also check that absent parameters leave the request unchanged, and
 * that a non-object or text that is not valid UTF-8 makes encoding fail.
 */
#include "platform/net/ParameterEncoding.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

net::UrlRequest requestFor(net::HttpMethod method, std::string url = "https://example.com/items") {
    return net::UrlRequest{
        .url = std::move(url), .method = method, .headers = {{"accept", "application/json"}}};
}

TEST(ParameterEncoding, UrlQueryGoesIntoTheQueryForGetSortedAndEscaped) {
    net::Parameters parameters = {{"name", "Monstera & co"},
                                  {"ids", {1, 2}},
                                  {"flag", true},
                                  {"filter", {{"room", "kitchen"}}},
                                  {"a", 1.5}};
    auto encoded =
        net::encode(net::ParameterEncoding::urlQuery, requestFor(net::HttpMethod::get), parameters);

    ASSERT_TRUE(encoded);
    // Keys come out sorted (a, filter, flag, ids, name). The nested object becomes filter[room],
    // the array repeats ids[] once per element, true becomes 1, and the space and & become %20 and
    // %26.
    EXPECT_EQ(encoded->url,
              "https://example.com/items?a=1.5&filter%5Broom%5D=kitchen&flag=1&ids%5B%5D=1&ids%5B%5D=2&"
              "name=Monstera%20%26%20co");
    EXPECT_FALSE(encoded->body);
}

TEST(ParameterEncoding, UrlQueryJoinsAnExistingQuery) {
    auto encoded = net::encode(net::ParameterEncoding::urlQuery,
                               requestFor(net::HttpMethod::get, "https://example.com/items?page=2"),
                               net::Parameters{{"q", "a/b?"}});
    ASSERT_TRUE(encoded);
    // The new pair follows the existing query after an &, and / and ? stay unescaped in the value.
    EXPECT_EQ(encoded->url, "https://example.com/items?page=2&q=a/b?");
}

TEST(ParameterEncoding, UrlQueryForPostIsAFormBody) {
    auto encoded = net::encode(net::ParameterEncoding::urlQuery, requestFor(net::HttpMethod::post),
                               net::Parameters{{"k", "v w"}});
    ASSERT_TRUE(encoded);
    EXPECT_EQ(encoded->url, "https://example.com/items");
    EXPECT_EQ(encoded->body, "k=v%20w");
    // A POST carries no query: the pair moves into the body, and a form content type with a
    // charset is added.
    EXPECT_EQ(encoded->headers.value("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
}

TEST(ParameterEncoding, JsonBodyCarriesTheObjectAndAJsonContentType) {
    auto encoded = net::encode(net::ParameterEncoding::jsonBody, requestFor(net::HttpMethod::post),
                               net::Parameters{{"k", "v"}});
    ASSERT_TRUE(encoded);
    EXPECT_EQ(encoded->body, R"({"k":"v"})");
    EXPECT_EQ(encoded->headers.value("Content-Type"), "application/json");

    auto request = requestFor(net::HttpMethod::put);
    request.headers.update("content-type", "application/vnd.api+json");
    // A content type that is already set is kept rather than replaced by application/json, even
    // though its name was written in lower case.
    auto kept = net::encode(net::ParameterEncoding::jsonBody, request, net::Parameters{{"k", "v"}});
    EXPECT_EQ(kept->headers.value("Content-Type"), "application/vnd.api+json");
}

TEST(ParameterEncoding, NoParametersLeaveTheRequestAsItIs) {
    auto request = requestFor(net::HttpMethod::get);
    EXPECT_EQ(net::encode(net::ParameterEncoding::urlQuery, request, std::nullopt), request);
    EXPECT_EQ(net::encode(net::ParameterEncoding::jsonBody, request, std::nullopt), request);
}

TEST(ParameterEncoding, RefusesWhatCannotBeEncoded) {
    auto notAnObject = net::encode(net::ParameterEncoding::jsonBody, requestFor(net::HttpMethod::post),
                                   net::Parameters::array({1, 2}));
    ASSERT_FALSE(notAnObject);
    EXPECT_EQ(notAnObject.error().kind(), net::SessionError::Kind::parameterEncodingFailed);

    // Bytes that are not valid UTF-8 cannot be written as JSON text, so encoding fails with the
    // same kind as for a non-object.
    auto invalidText = net::encode(net::ParameterEncoding::jsonBody, requestFor(net::HttpMethod::post),
                                   net::Parameters{{"k", std::string("\xff\xfe")}});
    ASSERT_FALSE(invalidText);
    EXPECT_EQ(invalidText.error().kind(), net::SessionError::Kind::parameterEncodingFailed);
}

} // namespace
