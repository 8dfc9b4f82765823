#pragma once

#include <string>

namespace web {

// A script the web view runs in every page it loads.
struct UserScript {
    // When in a page's loading the script runs.
    enum class InjectionTime { atDocumentStart, atDocumentEnd };

    // The script's text.
    std::string source;
    // When in a page's loading the script runs.
    InjectionTime injectionTime = InjectionTime::atDocumentEnd;
    // True: only in the top-level document, not in its frames.
    bool forMainFrameOnly = true;

    // Every field equal.
    bool operator==(const UserScript&) const = default;
};

} // namespace web
