#pragma once

#include "backend/APIError.h"
#include "platform/foundation/formats/DecodingError.h"

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace dewdrop {

// The one failure type of the backend client. Every case answers the same four
// questions: a message for the user, a message for the log, a status code and
// the name of the service call that failed.
class APIClientError {
public:
    enum class Case {
        handledError,
        decoding,
        localJSONDecoder,
        networkError,
        timeout,
        paymentRequired,
        invalidURL,
        fileSystemError,
    };

    static APIClientError handledError(std::shared_ptr<APIError> error);
    static APIClientError decoding(std::optional<foundation::DecodingError> error);
    static APIClientError localJSONDecoder(std::string error);
    static APIClientError networkError() { return APIClientError(Case::networkError); }
    static APIClientError timeout() { return APIClientError(Case::timeout); }
    static APIClientError paymentRequired() { return APIClientError(Case::paymentRequired); }
    static APIClientError invalidURL() { return APIClientError(Case::invalidURL); }
    static APIClientError fileSystemError() { return APIClientError(Case::fileSystemError); }

    Case kind() const { return m_case; }
    // The server's error of `handledError`, else null.
    const std::shared_ptr<APIError>& handledErrorValue() const;
    // The decoder's error of `decoding` (may be absent), else none.
    std::optional<foundation::DecodingError> decodingErrorValue() const;

    std::string message() const;
    std::string debugMessage() const;
    std::int64_t statusCode() const;
    std::string serviceName() const;

    // The platform's default description of an error that gives no
    // description of its own: "The operation couldn’t be completed.
    // (Dewdrop.APIClientError error <case number>.)".
    std::string localizedDescription() const;

private:
    explicit APIClientError(Case kind)
        : m_case(kind) {}

    Case m_case;
    std::variant<std::monostate, std::shared_ptr<APIError>, std::optional<foundation::DecodingError>,
                 std::string>
        m_value;
};

// What a completion of the backend client receives.
template <typename T> using APIResult = std::expected<T, APIClientError>;

} // namespace dewdrop
