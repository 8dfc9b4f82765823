/*
 * Implements the backend client's error. Each factory records a case, and three of them also store
 * a payload in the variant, which the accessors read back by type. message, debugMessage,
 * statusCode and serviceName each answer by case, deferring to the server's error for
 * handledError.
 */
#include "backend/APIClientError.h"

namespace dewdrop {

APIClientError APIClientError::handledError(std::shared_ptr<APIError> error) {
    APIClientError value(Case::handledError);
    value.m_value = std::move(error);
    return value;
}

APIClientError APIClientError::decoding(std::optional<foundation::DecodingError> error) {
    APIClientError value(Case::decoding);
    value.m_value = std::move(error);
    return value;
}

APIClientError APIClientError::localJSONDecoder(std::string error) {
    APIClientError value(Case::localJSONDecoder);
    value.m_value = std::move(error);
    return value;
}

const std::shared_ptr<APIError>& APIClientError::handledErrorValue() const {
    // A static null pointer lets the accessor return a reference in every case, including a
    // handledError built from a null pointer.
    static const std::shared_ptr<APIError> none;
    const auto* error = std::get_if<std::shared_ptr<APIError>>(&m_value);
    return error ? *error : none;
}

std::optional<foundation::DecodingError> APIClientError::decodingErrorValue() const {
    const auto* error = std::get_if<std::optional<foundation::DecodingError>>(&m_value);
    // Both a case other than decoding and a decoding case without decoder detail give nullopt.
    return error ? *error : std::nullopt;
}

std::string APIClientError::message() const {
    switch (m_case) {
    case Case::handledError:
        // A handledError holding null gives an empty message.
        return handledErrorValue() ? handledErrorValue()->message() : "";
    case Case::decoding:
        return "Decoding Error";
    case Case::localJSONDecoder:
        // Only the localJSONDecoder factory stores a string, so here the variant holds that
        // alternative.
        return "localJSONDecoder Error: " + std::get<std::string>(m_value);
    case Case::networkError:
        return "Connection Error";
    case Case::timeout:
        return "Timeout";
    case Case::paymentRequired:
        return "";
    case Case::invalidURL:
        return "Invalid URL";
    case Case::fileSystemError:
        return "File System Error";
    }
    return "";
}

std::string APIClientError::debugMessage() const {
    switch (m_case) {
    // Differs from message only for decoding, networkError and paymentRequired; with decoder
    // detail present, its description is returned.
    case Case::decoding: {
        auto error = decodingErrorValue();
        return error ? error->description() : "Decoding Error";
    }
    case Case::networkError:
        return "Network error";
    case Case::paymentRequired:
        return "Payment Required";
    default:
        return message();
    }
}

std::int64_t APIClientError::statusCode() const {
    switch (m_case) {
    case Case::handledError:
        // A null server error, or one without a status code, gives 0.
        return handledErrorValue() ? handledErrorValue()->statusCode().value_or(0) : 0;
    case Case::decoding:
        return -1015;
    case Case::localJSONDecoder:
        return 0;
    case Case::networkError:
        return 400;
    case Case::timeout:
        return -1001;
    case Case::paymentRequired:
        return 402;
    case Case::invalidURL:
        return -1000;
    case Case::fileSystemError:
        return -3003;
    }
    return 0;
}

std::string APIClientError::serviceName() const {
    if (m_case == Case::handledError && handledErrorValue())
        return handledErrorValue()->serviceName().value_or("");
    return "";
}

std::string APIClientError::localizedDescription() const {
    // The number is the case's position in Case, counted from 0: timeout gives 4.
    return "The operation couldn\u2019t be completed. (Dewdrop.APIClientError error " +
           std::to_string(static_cast<int>(m_case)) + ".)";
}

} // namespace dewdrop
