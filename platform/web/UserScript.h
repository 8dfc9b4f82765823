#pragma once

#include <string>

namespace web {

// A script the web view runs in every page it loads.
struct UserScript {
    enum class InjectionTime { atDocumentStart, atDocumentEnd };

    std::string source;
    InjectionTime injectionTime = InjectionTime::atDocumentEnd;
    // True: only in the top-level document, not in its frames.
    bool forMainFrameOnly = true;

    bool operator==(const UserScript&) const = default;
};

} // namespace web
