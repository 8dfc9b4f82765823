#pragma once

#include "platform/foundation/formats/Json.h"
#include "zelutils/Export.h"

#include <optional>
#include <string>

namespace zel {

namespace detail {
// The user-facing description of a decoding failure, as the platform words it.
ZEL_API std::string localizedDescription(const foundation::DecodingError& error);
// Writes the failure's description as one line of standard output.
ZEL_API void reportDecodingFailure(const foundation::DecodingError& error);
} // namespace detail

// The value of type T that the JSON text holds, decoded by T's key table
// (foundation::JsonCoding<T>). A failure is written as one line to standard
// output and gives none.
//
//     auto task = zel::convertJsonToEntity<Task>(R"({"name":"Fern"})");
template <typename T> std::optional<T> convertJsonToEntity(const std::string& text) {
    auto decoded = foundation::Json::decode<T>(text);
    if (!decoded) {
        detail::reportDecodingFailure(decoded.error());
        return std::nullopt;
    }
    return std::move(*decoded);
}

} // namespace zel
