#pragma once

#include "backend/Endpoint.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace dewdrop {

// What the network logger writes about one response: its body, or why it
// failed and the body if there was one. It refers to the endpoint and the
// body, so it lives no longer than the call that logs it.
class ResponseLogging {
public:
    struct Success {
        std::string_view data;
        std::reference_wrapper<const Endpoint> endpoint;
    };
    struct Failure {
        std::string reason;
        std::reference_wrapper<const Endpoint> endpoint;
        std::optional<std::string_view> data;
    };

    static ResponseLogging success(std::string_view data, const Endpoint& endpoint) {
        return ResponseLogging(Success{data, endpoint});
    }
    static ResponseLogging failure(std::string reason, const Endpoint& endpoint,
                                   std::optional<std::string_view> data) {
        return ResponseLogging(Failure{std::move(reason), endpoint, data});
    }

    const std::variant<Success, Failure>& value() const { return m_value; }

private:
    explicit ResponseLogging(std::variant<Success, Failure> value)
        : m_value(std::move(value)) {}

    std::variant<Success, Failure> m_value;
};

} // namespace dewdrop
