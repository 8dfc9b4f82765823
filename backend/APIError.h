#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dewdrop {

// The error body a server sends with a refused request. The provider fills in
// the status code and the service name after decoding, so both are writable.
class APIError {
public:
    virtual ~APIError() = default;

    virtual std::string message() const = 0;
    virtual std::optional<std::int64_t> statusCode() const = 0;
    virtual void setStatusCode(std::optional<std::int64_t> statusCode) = 0;
    virtual std::optional<std::string> serviceName() const = 0;
    virtual void setServiceName(std::optional<std::string> serviceName) = 0;

    // The JSON form; none when a text is not UTF-8.
    virtual std::optional<std::string> encoded() const = 0;
};

} // namespace dewdrop
