#include "platform/web/webkit/ScriptValueConversion.h"

#include "platform/foundation/GLibHandles.h"

#include <string>

namespace web::engine {

namespace {

std::optional<ScriptValue> fromJSON(JSCValue* value) {
    const foundation::GLibText json{jsc_value_to_json(value, 0)};
    if (!json)
        return std::nullopt;
    // Parse without exceptions: a malformed text gives a discarded value.
    ScriptValue parsed = ScriptValue::parse(json.get(), nullptr, false);
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

} // namespace

std::optional<ScriptValue> toScriptValue(JSCValue* value) {
    if (!value || jsc_value_is_undefined(value))
        return std::nullopt;
    if (jsc_value_is_null(value))
        return ScriptValue(nullptr);
    if (jsc_value_is_boolean(value))
        return ScriptValue(static_cast<bool>(jsc_value_to_boolean(value)));
    if (jsc_value_is_number(value))
        return ScriptValue(jsc_value_to_double(value));
    if (jsc_value_is_string(value)) {
        const foundation::GLibText text{jsc_value_to_string(value)};
        return ScriptValue(std::string(text ? text.get() : ""));
    }
    if (jsc_value_is_function(value))
        return std::nullopt;
    // An array is an object to JavaScriptCore too: ask for it first.
    if (jsc_value_is_array(value)) {
        auto array = fromJSON(value);
        return array && array->is_array() ? array : std::nullopt;
    }
    if (jsc_value_is_object(value)) {
        auto object = fromJSON(value);
        // A date or another object whose JSON form is not an object stays what its form is.
        return object;
    }
    return std::nullopt;
}

} // namespace web::engine
