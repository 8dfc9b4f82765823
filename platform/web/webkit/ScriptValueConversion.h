#pragma once

#include "platform/web/ScriptValue.h"

#include <jsc/jsc.h>
#include <optional>

namespace web::engine {

// A script value as the native side sees it: null, a boolean, a number, a
// text, an array or an object (through its JSON form). Undefined, functions
// and anything else without a JSON form give none.
std::optional<ScriptValue> toScriptValue(JSCValue* value);

} // namespace web::engine
