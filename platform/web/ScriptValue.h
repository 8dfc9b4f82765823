#pragma once

#include <nlohmann/json.hpp>

namespace web {

// A value a page's script hands to the native side: an object, an array, a
// text, a number, a boolean or null. It is the project's generic JSON value
// (foundation::JsonValue), so a caller tells the kinds apart with is_object(),
// is_array(), is_string() and so on, and serialises an object with the JSON
// services of the foundation library.
using ScriptValue = nlohmann::json;

} // namespace web
