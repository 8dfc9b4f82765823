#pragma once

#include "platform/foundation/formats/Json.h"

namespace dewdrop {

// The value of a successful response without a body. It decodes from any JSON
// value and encodes as an empty object.
struct EmptyResponse {
    bool operator==(const EmptyResponse&) const = default;
};

} // namespace dewdrop

template <> struct foundation::JsonCoding<dewdrop::EmptyResponse> {
    static std::optional<dewdrop::EmptyResponse> decode(const JsonValue&, JsonDecoder&) {
        return dewdrop::EmptyResponse{};
    }
    static OrderedJsonValue encode(const dewdrop::EmptyResponse&) { return OrderedJsonValue::object(); }
};
