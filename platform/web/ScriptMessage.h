#pragma once

#include "platform/web/FrameInfo.h"
#include "platform/web/ScriptValue.h"

#include <optional>
#include <string>

namespace web {

// One message a page posted with
// `window.webkit.messageHandlers[name].postMessage(body)`. The body is
// absent when the script posted `undefined` (or nothing), or a value that has
// no JSON form (a function).
struct ScriptMessage {
    // The name it was posted under.
    std::string name;
    // The posted value, converted from its JSON form.
    std::optional<ScriptValue> body;
    // The frame whose script posted it.
    FrameInfo frameInfo;

    // Every field equal.
    bool operator==(const ScriptMessage&) const = default;
};

// A message the web view did not hand on because of its body (see
// ScriptMessageLimits).
struct RefusedScriptMessage {
    // Which limit the body went past.
    enum class Reason { bodyTooLarge, bodyTooDeep };

    // The name it was posted under.
    std::string name;
    // The frame whose script posted it.
    FrameInfo frameInfo;
    // Which limit the body went past.
    Reason reason = Reason::bodyTooLarge;

    // Every field equal.
    bool operator==(const RefusedScriptMessage&) const = default;
};

} // namespace web
