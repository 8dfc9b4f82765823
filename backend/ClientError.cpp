/*
 * Decodes and encodes the backend's error body by mapping it onto a plain value type with a JSON
 * key table, then building the shared error object from that value. The constructor is private, so
 * create is the only way to make one.
 */
#include "backend/ClientError.h"

#include "platform/foundation/formats/Json.h"

namespace dewdrop {

namespace {

// The body as a value, for the key table of the JSON coding.
struct ClientErrorBody {
    std::string message;
    std::optional<std::int64_t> statusCode;
    std::optional<std::string> serviceName;
};

} // namespace
} // namespace dewdrop

template <> struct foundation::JsonCoding<dewdrop::ClientErrorBody> {
    static constexpr auto fields = std::tuple{
        JsonField{"message", &dewdrop::ClientErrorBody::message},
        JsonField{"statusCode", &dewdrop::ClientErrorBody::statusCode},
        JsonField{"serviceName", &dewdrop::ClientErrorBody::serviceName},
    };
};

namespace dewdrop {

std::shared_ptr<ClientError> ClientError::create(std::string message, std::optional<std::int64_t> statusCode,
                                                 std::optional<std::string> serviceName) {
    return std::shared_ptr<ClientError>(
        new ClientError(std::move(message), statusCode, std::move(serviceName)));
}

std::expected<std::shared_ptr<ClientError>, foundation::DecodingError>
ClientError::decode(std::string_view json) {
    auto body = foundation::Json::decode<ClientErrorBody>(json);
    if (!body)
        return std::unexpected(body.error());
    // A decoding failure is passed on unchanged. On success, the decoded text fields are moved
    // into create, not copied.
    return create(std::move(body->message), body->statusCode, std::move(body->serviceName));
}

std::optional<std::string> ClientError::encoded() const {
    // A fresh body is built from the current fields, so a status code or service name set after
    // decoding appears in the output.
    return foundation::Json::encode(ClientErrorBody{m_message, m_statusCode, m_serviceName});
}

} // namespace dewdrop
