#pragma once

#include "platform/web/ScriptValue.h"

#include <optional>
#include <string>

namespace web {

// One message a page posted with
// `window.webkit.messageHandlers.<name>.postMessage(body)`. The body is
// absent when the script posted `undefined` (or nothing), or a value that has
// no JSON form (a function).
struct ScriptMessage {
    std::string name;
    std::optional<ScriptValue> body;

    bool operator==(const ScriptMessage&) const = default;
};

} // namespace web
