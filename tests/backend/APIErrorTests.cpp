/*
 * Checks that each APIClientError case reports the expected message, debug message, status code
 * and service name, that a handled error reads through to the ClientError object it wraps, and
 * that its localized description carries a case number. It also pins ClientError's JSON rules: a
 * string message is required, null optionals decode as absent, and encoding writes only the keys
 * that are present. EmptyResponse accepts any JSON and encodes as an empty object.
 */
#include "backend/APIClientError.h"
#include "backend/ClientError.h"
#include "backend/EmptyResponse.h"
#include "testing/CaseNames.h"

#include <gtest/gtest.h>

namespace {

using dewdrop::APIClientError;
using dewdrop::ClientError;

// One row of the table: name labels the generated test through CaseName, make builds a fresh error
// per run, and the rest are the expected answers.
struct ErrorCase {
    const char* name;
    // A plain function pointer, which the captureless lambdas in the table convert to.
    APIClientError (*make)();
    std::string message;
    std::string debugMessage;
    std::int64_t statusCode;
    std::string serviceName;
};

class APIClientErrorCases : public testing::TestWithParam<ErrorCase> {};

TEST_P(APIClientErrorCases, AnswerTheFourQuestions) {
    const auto& example = GetParam();
    auto error = example.make();
    EXPECT_EQ(error.message(), example.message);
    EXPECT_EQ(error.debugMessage(), example.debugMessage);
    EXPECT_EQ(error.statusCode(), example.statusCode);
    EXPECT_EQ(error.serviceName(), example.serviceName);
}

// Message and debug message differ only for networkError and paymentRequired, whose user message
// is empty; status codes are 0 when unset and otherwise fixed per case, such as -1001 for timeout.
INSTANTIATE_TEST_SUITE_P(
    Cases, APIClientErrorCases,
    testing::Values(
        ErrorCase{"HandledError",
                  [] {
                      return APIClientError::handledError(
                          ClientError::create("x", 401, "GET - plant/user/widget"));
                  },
                  "x", "x", 401, "GET - plant/user/widget"},
        ErrorCase{"HandledErrorWithoutStatusOrService",
                  [] { return APIClientError::handledError(ClientError::create("y")); }, "y", "y", 0, ""},
        ErrorCase{"DecodingWithoutError", [] { return APIClientError::decoding(std::nullopt); },
                  "Decoding Error", "Decoding Error", -1015, ""},
        ErrorCase{"DecodingWithError",
                  [] {
                      // A wrapped DecodingError changes only the debug message, which spells out
                      // its kind, key and context; the message stays Decoding Error.
                      return APIClientError::decoding(foundation::DecodingError{
                          foundation::DecodingError::Kind::keyNotFound, "message", {}, "No value."});
                  },
                  "Decoding Error",
                  "keyNotFound(message, Context(codingPath: [], debugDescription: \"No value.\"))", -1015,
                  ""},
        ErrorCase{"LocalJSONDecoder", [] { return APIClientError::localJSONDecoder("bad file"); },
                  "localJSONDecoder Error: bad file", "localJSONDecoder Error: bad file", 0, ""},
        ErrorCase{"NetworkError", [] { return APIClientError::networkError(); }, "Connection Error",
                  "Network error", 400, ""},
        ErrorCase{"Timeout", [] { return APIClientError::timeout(); }, "Timeout", "Timeout", -1001, ""},
        ErrorCase{"PaymentRequired", [] { return APIClientError::paymentRequired(); }, "", "Payment Required",
                  402, ""},
        ErrorCase{"InvalidURL", [] { return APIClientError::invalidURL(); }, "Invalid URL", "Invalid URL",
                  -1000, ""},
        ErrorCase{"FileSystemError", [] { return APIClientError::fileSystemError(); }, "File System Error",
                  "File System Error", -3003, ""}),
    testing_support::CaseName{});

// Status and service are set after wrapping, so matching values prove the error holds the same
// object rather than a copy.
TEST(APIClientError, HandledErrorSharesTheServerErrorObject) {
    auto body = ClientError::create("x");
    auto error = APIClientError::handledError(body);
    body->setStatusCode(418);
    body->setServiceName("POST - a");
    EXPECT_EQ(error.statusCode(), 418);
    EXPECT_EQ(error.serviceName(), "POST - a");
    EXPECT_EQ(error.handledErrorValue(), body);
}

// Each description is the platform's default text with the case's number: 0 for handledError, 3
// for networkError, 7 for fileSystemError.
TEST(APIClientError, LocalizedDescriptionIsThePlatformDefaultWithTheCaseNumber) {
    EXPECT_EQ(APIClientError::networkError().localizedDescription(),
              "The operation couldn\u2019t be completed. (Dewdrop.APIClientError error 3.)");
    EXPECT_EQ(APIClientError::handledError(ClientError::create("x")).localizedDescription(),
              "The operation couldn\u2019t be completed. (Dewdrop.APIClientError error 0.)");
    EXPECT_EQ(APIClientError::fileSystemError().localizedDescription(),
              "The operation couldn\u2019t be completed. (Dewdrop.APIClientError error 7.)");
}

TEST(ClientError, DecodesWithARequiredMessage) {
    // Unknown keys such as extra are ignored.
    auto full = ClientError::decode(R"({"message":"x","statusCode":401,"serviceName":"s","extra":[1]})");
    ASSERT_TRUE(full);
    EXPECT_EQ((*full)->message(), "x");
    EXPECT_EQ((*full)->statusCode(), 401);
    EXPECT_EQ((*full)->serviceName(), "s");

    auto nulls = ClientError::decode(R"({"message":"x","statusCode":null,"serviceName":null})");
    ASSERT_TRUE(nulls);
    EXPECT_FALSE((*nulls)->statusCode());
    EXPECT_FALSE((*nulls)->serviceName());

    // Refused: no message, null or non-string message, a quoted status code, a non-object,
    // non-JSON text and empty input.
    for (const char* refused : {R"({"statusCode":401})", R"({"message":null})", R"({"message":7})",
                                R"({"message":"x","statusCode":"401"})", "[]", "<html></html>", ""}) {
        EXPECT_FALSE(ClientError::decode(refused)) << refused;
    }
}

TEST(ClientError, EncodesMessageThenThePresentOptionalKeys) {
    EXPECT_EQ(ClientError::create("x")->encoded(), R"({"message":"x"})");
    EXPECT_EQ(ClientError::create("x", 7, "GET - p")->encoded(),
              R"({"message":"x","statusCode":7,"serviceName":"GET - p"})");
    EXPECT_EQ(ClientError::create("x", std::nullopt, "s")->encoded(), R"({"message":"x","serviceName":"s"})");
}

TEST(EmptyResponse, DecodesFromAnyJsonAndEncodesAsAnEmptyObject) {
    // Objects, arrays, strings and null all decode.
    for (const char* json : {"{}", "[]", R"({"a":1})", "\"text\"", "null"})
        EXPECT_TRUE(foundation::Json::decode<dewdrop::EmptyResponse>(json)) << json;
    EXPECT_EQ(foundation::Json::encode(dewdrop::EmptyResponse{}), "{}");
}

} // namespace
