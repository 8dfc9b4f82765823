#pragma once

#include "platform/web/NavigationAction.h"

#include <filesystem>
#include <optional>
#include <string>

namespace web {

class WebView;

// Told how the web view's loads go and asked what a page may do. Every
// member has a default, so a delegate that implements none lets navigations
// and responses proceed as the web view does on its own and refuses every
// download.
class NavigationDelegate {
public:
    virtual ~NavigationDelegate() = default;

    // Whether the page may start the navigation; allowed by default.
    virtual NavigationPolicy decidePolicy(WebView&, const NavigationAction&) {
        return NavigationPolicy::allow;
    }
    // Whether a response that arrived may be shown (or downloaded); allowed by default.
    virtual NavigationPolicy decidePolicy(WebView&, const NavigationResponse&) {
        return NavigationPolicy::allow;
    }
    // Where to save a download: an absolute path of a file the app chose.
    // None refuses it; nothing is written then.
    virtual std::optional<std::filesystem::path> downloadDestination(WebView&, const DownloadRequest&) {
        return std::nullopt;
    }

    // The main frame finished loading.
    virtual void didFinishNavigation(WebView&) {}
    // The main frame's load failed (or was stopped by its time-out).
    virtual void didFailNavigation(WebView&, const std::string& /*reason*/) {}
};

} // namespace web
