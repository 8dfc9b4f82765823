#pragma once

#include "backend/Endpoint.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace dewdrop {

// What the network logger writes about one response: its body, or why it
// failed and the body if there was one. It refers to the endpoint, so it lives
// no longer than the call that logs it.
class ResponseLogging {
public:
    struct Success {
        std::string data;
        std::reference_wrapper<const Endpoint> endpoint;
    };
    struct Failure {
        std::string reason;
        std::reference_wrapper<const Endpoint> endpoint;
        std::optional<std::string> data;
    };

    static ResponseLogging success(std::string data, const Endpoint& endpoint) {
        return ResponseLogging(Success{std::move(data), endpoint});
    }
    static ResponseLogging failure(std::string reason, const Endpoint& endpoint,
                                   std::optional<std::string> data) {
        return ResponseLogging(Failure{std::move(reason), endpoint, std::move(data)});
    }

    const std::variant<Success, Failure>& value() const { return m_value; }

private:
    explicit ResponseLogging(std::variant<Success, Failure> value)
        : m_value(std::move(value)) {}

    std::variant<Success, Failure> m_value;
};

} // namespace dewdrop
