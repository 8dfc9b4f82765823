#pragma once

#include <string>

namespace web {

// A navigation the page (or the user in it) is about to start.
//
// The engine does not say which frame a navigation targets: a navigation of
// an iframe and one of the main frame look alike here.
struct NavigationAction {
    // Where the navigation goes.
    std::string url;
    // The page asked for a new window (a link with a target, window.open).
    bool isNewWindow = false;
    // The user started it (a click), not the page's script on its own.
    bool isUserGesture = false;

    // Every field equal.
    bool operator==(const NavigationAction&) const = default;
};

// The answer to a navigation: response received for a main frame.
struct NavigationResponse {
    // Where the response came from.
    std::string url;
    // The response's media type ("text/html").
    std::string mimeType;
    // The engine can show the content; when it cannot, allowing the response
    // means downloading it (see NavigationDelegate::downloadDestination).
    bool canShowMimeType = true;
    // False for a response to a frame inside the page.
    bool isMainFrame = true;

    // Every field equal.
    bool operator==(const NavigationResponse&) const = default;
};

// Whether a navigation or a response goes on.
enum class NavigationPolicy { allow, cancel };

// A file the page asks to save: a link with a download attribute, or a
// response the engine cannot show.
struct DownloadRequest {
    // What is to be saved.
    std::string url;
    // The file name the page or the server suggests; chosen by the page, so
    // never a path to trust.
    std::string suggestedFilename;

    // Every field equal.
    bool operator==(const DownloadRequest&) const = default;
};

} // namespace web
