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
    std::string name;
    std::optional<ScriptValue> body;
    // The frame whose script posted it.
    FrameInfo frameInfo;

    bool operator==(const ScriptMessage&) const = default;
};

// A message the web view did not hand on because of its body (see
// ScriptMessageLimits).
struct RefusedScriptMessage {
    enum class Reason { bodyTooLarge, bodyTooDeep };

    std::string name;
    FrameInfo frameInfo;
    Reason reason = Reason::bodyTooLarge;

    bool operator==(const RefusedScriptMessage&) const = default;
};

} // namespace web
