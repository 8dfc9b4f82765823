#pragma once

#include "backend/HTTP.h"
#include "platform/foundation/formats/Json.h"

#include <optional>
#include <string>

namespace dewdrop {

// A value with a JSON key table as request parameters: none unless it encodes
// to a JSON object. Errors give none, silently.
template <typename T> std::optional<net::Parameters> parameters(const T& value) {
    const auto encoded = foundation::Json::encode(value);
    if (!encoded)
        return std::nullopt;
    const auto generic = foundation::Json::parse(*encoded, /*allowFragments=*/true);
    if (!generic || !generic->is_object())
        return std::nullopt;
    return *generic;
}

// The value's JSON with the keys sorted; none on any error.
template <typename T> std::optional<std::string> toJsonString(const T& value) {
    return foundation::Json::encode(value, /*sortedKeys=*/true);
}

} // namespace dewdrop
