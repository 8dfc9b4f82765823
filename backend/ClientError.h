#pragma once

#include "backend/APIError.h"
#include "platform/foundation/formats/DecodingError.h"

#include <expected>
#include <memory>
#include <string_view>

namespace dewdrop {

// The backend's error body: {"message": ..., "statusCode": ..., "serviceName": ...}.
// One shared object: every holder of a handled error sees the status code and
// service name the provider sets on it.
class ClientError final : public APIError {
public:
    static std::shared_ptr<ClientError> create(std::string message,
                                               std::optional<std::int64_t> statusCode = {},
                                               std::optional<std::string> serviceName = {});

    // "message" is required (missing or null fails); the other two keys are
    // optional; unknown keys are ignored.
    static std::expected<std::shared_ptr<ClientError>, foundation::DecodingError>
    decode(std::string_view json);

    std::string message() const override { return m_message; }
    std::optional<std::int64_t> statusCode() const override { return m_statusCode; }
    void setStatusCode(std::optional<std::int64_t> statusCode) override { m_statusCode = statusCode; }
    std::optional<std::string> serviceName() const override { return m_serviceName; }
    void setServiceName(std::optional<std::string> serviceName) override {
        m_serviceName = std::move(serviceName);
    }

    // "message" always, then "statusCode" and "serviceName" when present.
    std::optional<std::string> encoded() const override;

private:
    ClientError(std::string message, std::optional<std::int64_t> statusCode,
                std::optional<std::string> serviceName)
        : m_message(std::move(message))
        , m_statusCode(statusCode)
        , m_serviceName(std::move(serviceName)) {}

    std::string m_message;
    std::optional<std::int64_t> m_statusCode;
    std::optional<std::string> m_serviceName;
};

} // namespace dewdrop
