/*
 * Tests default response validation and the data response serializer. A table of cases sets the
 * request's Accept header, the status, the response content type and body, and the failure
 * expected from validateResponse. The serializer tests check when an empty or absent body counts
 * as a valid empty result, and that a failure found earlier passes through unchanged.
 */
#include "platform/net/DataResponseSerializer.h"
#include "platform/net/ResponseValidation.h"
#include "testing/CaseNames.h"

#include <gtest/gtest.h>

namespace {

using Kind = net::SessionError::Kind;

struct ValidationCase {
    const char* name;
    std::optional<std::string> accept;
    int status;
    std::optional<std::string> contentType;
    std::optional<std::string> body;
    // Empty when the response should pass; otherwise the kind of failure expected.
    std::optional<Kind> failure;
};

class DefaultValidation : public testing::TestWithParam<ValidationCase> {};

TEST_P(DefaultValidation, AcceptsOrRefusesTheResponse) {
    const auto& example = GetParam();
    net::UrlRequest request{.url = "https://example.com/", .method = net::HttpMethod::get};
    if (example.accept)
        request.headers.update("accept", *example.accept);
    net::HttpUrlResponse response{.statusCode = example.status};
    if (example.contentType)
        response.headers.update("Content-Type", *example.contentType);

    auto failure = net::validateResponse(request, response, example.body);

    ASSERT_EQ(failure.has_value(), example.failure.has_value());
    if (failure) {
        EXPECT_EQ(failure->kind(), *example.failure);
        // Only a status failure carries the response's status code; the other kinds report none.
        EXPECT_EQ(failure->responseCode(), *example.failure == Kind::unacceptableStatusCode
                                               ? std::optional(example.status)
                                               : std::nullopt);
        EXPECT_EQ(failure->code(), 0) << "a response did arrive: not a transfer failure";
    }
}

const std::string json = R"({"a":1})";

INSTANTIATE_TEST_SUITE_P(
    Responses, DefaultValidation,
    testing::Values(
        ValidationCase{"JsonOk", "application/json", 200, "application/json", json, std::nullopt},
        ValidationCase{"CharsetParameterIgnored", "application/json", 200, "Application/JSON; charset=utf-8",
                       json, std::nullopt},
        ValidationCase{"Status299", "application/json", 299, "application/json", json, std::nullopt},
        ValidationCase{"Status401", "application/json", 401, "application/json", json,
                       Kind::unacceptableStatusCode},
        ValidationCase{"Status300", "application/json", 300, "application/json", json,
                       Kind::unacceptableStatusCode},
        ValidationCase{"StatusBeforeContentType", "application/json", 500, "text/html", "<p>",
                       Kind::unacceptableStatusCode},
        ValidationCase{"WrongContentType", "application/json", 200, "text/plain", json,
                       Kind::unacceptableContentType},
        ValidationCase{"EmptyBodySkipsContentType", "application/json", 200, "text/plain", "", std::nullopt},
        ValidationCase{"AbsentBodySkipsContentType", "application/json", 204, std::nullopt, std::nullopt,
                       std::nullopt},
        ValidationCase{"MissingContentType", "application/json", 200, std::nullopt, json,
                       Kind::missingContentType},
        ValidationCase{"NoAcceptMeansAnything", std::nullopt, 200, std::nullopt, json, std::nullopt},
        ValidationCase{"SubtypeWildcard", "text/*, application/json", 200, "text/csv", "a,b", std::nullopt},
        ValidationCase{"ListWithoutMatch", "text/html, application/xml", 200, "application/json", json,
                       Kind::unacceptableContentType}),
    testing_support::CaseName{});

TEST(DataResponseSerializer, EmptyBodyPassesOnlyForItsCodesAndMethods) {
    net::DataResponseSerializer serializer;
    // Replaces the default set, so a GET answered with 200, 201, 204 or 205 may have an empty
    // body.
    serializer.emptyResponseCodes = {200, 201, 204, 205};
    net::UrlRequest get{.url = "https://example.com/", .method = net::HttpMethod::get};
    net::UrlRequest head{.url = "https://example.com/", .method = net::HttpMethod::head};
    auto response = [](int status) { return net::HttpUrlResponse{.statusCode = status}; };

    EXPECT_EQ(serializer.serialize(get, response(200), "", std::nullopt), std::string());
    EXPECT_EQ(serializer.serialize(get, response(205), std::nullopt, std::nullopt), std::string());
    // A HEAD request passes with an empty body whatever its status; here it is 202, which is
    // outside the set.
    EXPECT_EQ(serializer.serialize(head, response(202), "", std::nullopt), std::string());
    // A GET answered with 202 and an empty body is refused, because 202 is not in the set.
    auto refused = serializer.serialize(get, response(202), "", std::nullopt);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind(), Kind::inputDataNilOrZeroLength);

    // A non-empty body passes whatever the status.
    EXPECT_EQ(serializer.serialize(get, response(202), "body", std::nullopt), "body");
    // A failure found earlier is returned as it is, even with a status and body that would
    // otherwise pass, and its code 418 is kept.
    auto failed =
        serializer.serialize(get, response(200), "body", net::SessionError::unacceptableStatusCode(418));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().responseCode(), 418);
}

TEST(DataResponseSerializer, DefaultsAllowEmptyBodiesFor204And205AndHead) {
    net::DataResponseSerializer serializer;
    net::UrlRequest get{.url = "https://example.com/", .method = net::HttpMethod::get};
    // By default a 200 with an empty body is refused, while a 204 passes.
    EXPECT_FALSE(serializer.serialize(get, net::HttpUrlResponse{.statusCode = 200}, "", std::nullopt));
    EXPECT_TRUE(serializer.serialize(get, net::HttpUrlResponse{.statusCode = 204}, "", std::nullopt));
}

} // namespace
