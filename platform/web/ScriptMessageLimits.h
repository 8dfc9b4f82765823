#pragma once

#include <cstddef>

namespace web {

// How much of a page's messages a web view takes in. A page can post faster
// than its handlers work and with bodies of any size; past these limits
// messages are refused or dropped instead of growing the app.
struct ScriptMessageLimits {
    // Bytes of a body's JSON text; a larger body is refused before the web
    // view converts it (its nesting is limited by foundation::Json::maximumDepth).
    std::size_t maximumBodySize = 1024 * 1024;
    // Messages received and not yet handed to their handlers; further ones
    // are dropped and counted until the queue drains.
    std::size_t queueCapacity = 256;

    // Same limits.
    bool operator==(const ScriptMessageLimits&) const = default;
};

} // namespace web
