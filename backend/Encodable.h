#pragma once

#include "backend/HTTP.h"
#include "platform/foundation/Json.h"

#include <optional>
#include <string>

namespace dewdrop {

// A value with a JSON key table as request parameters: none unless it encodes
// to a JSON object. Errors give none, silently.
template <typename T> std::optional<Parameters> parameters(const T& value) {
    const auto encoded = foundation::Json::encode(value);
    if (!encoded)
        return std::nullopt;
    const auto generic = foundation::Json::parse(*encoded, /*allowFragments=*/true);
    if (!generic || !generic->is_object())
        return std::nullopt;
    Parameters result;
    for (auto it = generic->begin(); it != generic->end(); ++it)
        result.emplace(it.key(), it.value());
    return result;
}

// The value's JSON with the keys sorted; none on any error.
template <typename T> std::optional<std::string> toJsonString(const T& value) {
    return foundation::Json::encode(value, /*sortedKeys=*/true);
}

} // namespace dewdrop
