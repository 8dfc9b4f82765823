#pragma once

#include "platform/foundation/GLibHandles.h"
#include "platform/web/FrameInfo.h"

#include <cstddef>
#include <jsc/jsc.h>
#include <optional>
#include <set>
#include <string>

namespace web::engine {

// WebKitGTK hands a script message to the app without saying which frame or
// origin posted it. So the page's `window.webkit.messageHandlers` is ours: a
// script in the page's world turns each post into a DOM event carrying the
// name and the body's JSON text, and a script in an isolated world of the
// same frame, which the page's script cannot reach or change, adds whether
// it runs in the main frame and the frame's origin and posts the whole to
// the one handler the engine knows. A page can forge a post of its own, but
// not the frame or origin attached to it.
namespace ScriptMessageBridge {

inline constexpr const char* worldName = "platform-web-script-messages";
inline constexpr const char* handlerName = "post";

// The page-world script that offers `window.webkit.messageHandlers.<name>`
// for exactly these names.
std::string pageScript(const std::set<std::string>& names);
// The isolated-world script that stamps and forwards every post. A body
// longer than `maximumLength` UTF-16 units is left behind in the page's
// process: only its length crosses, for the refusal.
std::string isolatedScript(std::size_t maximumLength);

using ValueHandle = foundation::GObjectHandle<JSCValue>;

// One post as the isolated world forwarded it.
struct Post {
    std::string name;
    FrameInfo frame;
    // The length of the body's JSON text in UTF-16 code units (no less than
    // a third of its UTF-8 size); zero for no body.
    std::size_t bodyLength = 0;
    // The body's text, still in the engine; empty when it was too long to send.
    ValueHandle body;
};

// None when the value is not what the isolated script posts.
std::optional<Post> readPost(JSCValue* value);

} // namespace ScriptMessageBridge

} // namespace web::engine
