#pragma once

#include <string>

namespace web {

// The frame a message or a navigation comes from, as the engine saw it (the
// page's script cannot choose it).
struct FrameInfo {
    // False for an iframe or any other frame inside the page.
    bool isMainFrame = true;
    // The frame document's security origin in its serialised form
    // ("https://example.com:8443"; "file://" for a main frame's file
    // document; "null" for an opaque origin such as a sandboxed frame's or a
    // data: document's).
    std::string securityOrigin;

    // Same frame kind and origin.
    bool operator==(const FrameInfo&) const = default;
};

} // namespace web
