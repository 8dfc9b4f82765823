/*
 * Maps methods to their wire names and back by a linear scan of one table, so both directions stay
 * in step.
 */
#include "platform/net/HttpMethod.h"

#include <array>
#include <utility>

namespace net {

namespace {

// The size must match the number of entries; a method left out of the table gets an empty name.
constexpr std::array<std::pair<HttpMethod, std::string_view>, 9> methodNames{{
    {HttpMethod::get, "GET"},
    {HttpMethod::head, "HEAD"},
    {HttpMethod::post, "POST"},
    {HttpMethod::put, "PUT"},
    {HttpMethod::patch, "PATCH"},
    {HttpMethod::delete_, "DELETE"},
    {HttpMethod::options, "OPTIONS"},
    {HttpMethod::trace, "TRACE"},
    {HttpMethod::connect, "CONNECT"},
}};

} // namespace

std::string_view name(HttpMethod method) {
    for (const auto& [candidate, text] : methodNames) {
        if (candidate == method)
            return text;
    }
    return {};
}

std::optional<HttpMethod> httpMethod(std::string_view name) {
    for (const auto& [method, text] : methodNames) {
        // The match is exact, so "get" gives none.
        if (text == name)
            return method;
    }
    return std::nullopt;
}

} // namespace net
