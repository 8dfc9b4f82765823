#pragma once

#include <string>

namespace web {

class WebView;

// Told how the web view's loads go. Every member does nothing by default, so
// a delegate that implements none lets every navigation proceed as the web
// view does on its own.
class NavigationDelegate {
public:
    virtual ~NavigationDelegate() = default;

    // The main frame finished loading.
    virtual void didFinishNavigation(WebView&) {}
    // The main frame's load failed (or was stopped by its time-out).
    virtual void didFailNavigation(WebView&, const std::string& /*reason*/) {}
};

} // namespace web
