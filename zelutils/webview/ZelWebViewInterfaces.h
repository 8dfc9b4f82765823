#pragma once

#include "platform/web/NavigationAction.h"
#include "platform/web/ScriptMessage.h"
#include "platform/web/ScriptValue.h"
#include "zelutils/Export.h"
#include "zelutils/webview/ZelWebViewConfigurationError.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zel {

// The contracts between the four objects of the web view screen: the view
// (the screen's controller), its presenter, the router and the interactor.
// Back references between them are weak.

// What the presenter asks of the screen's controller.
class ZEL_API ZelWebViewInterface {
public:
    virtual ~ZelWebViewInterface() = default;

    // Builds the screen's bar, close button and web view, once, as the view loads.
    virtual void prepareUI() = 0;
    // Shows `title` in the screen's bar.
    virtual void setTitle(const std::string& title) = 0;
    // Loads the page at `urlString`; a text that is no address loads nothing.
    virtual void loadWebView(const std::string& urlString) = 0;
    // Hides the bar for a screen without a title.
    virtual void setNavigationBarHidden(bool hidden) = 0;
    // Lets the page post messages under these names.
    virtual void addMessageHandler(const std::vector<std::string>& names) = 0;
    // Stops listening for these names; the page's later posts under them are lost.
    virtual void removeMessageHandler(const std::vector<std::string>& names) = 0;
};

// What the controller tells its presenter. A message's body is the script
// value the page posted (an object, an array, a text, a number, a boolean or
// null), or none.
class ZEL_API ZelWebViewPresenterInterface {
public:
    virtual ~ZelWebViewPresenterInterface() = default;

    // The names the page may post under: the keys of the provider's registry.
    virtual std::vector<std::string> messagesToRegister() const = 0;
    // The screen's view has loaded: time to prepare it and load the page.
    virtual void viewDidLoad() = 0;
    // The close button was tapped.
    virtual void dismissTapped() = 0;
    // A message the page posted and acceptsMessage() let through.
    virtual void didReceiveMessage(const std::string& name, const std::optional<web::ScriptValue>& body) = 0;

    // Whether a message from this frame goes on to didReceiveMessage.
    virtual bool acceptsMessage(const std::string& name, const web::FrameInfo& frame) const = 0;
    // A message the web view refused for its body.
    virtual void didRefuseMessage(const web::RefusedScriptMessage& refused) = 0;
    // Whether the page may go where a link or a script sends it.
    virtual web::NavigationPolicy decidePolicy(const web::NavigationAction& action) = 0;
    // Whether a response that arrived may be shown.
    virtual web::NavigationPolicy decidePolicy(const web::NavigationResponse& response) = 0;
    // The largest message body the page may post, in bytes of JSON.
    virtual std::size_t maximumMessageBodySize() const = 0;
};

// Told about page messages that found no handler.
class ZEL_API ZelWebViewPresenterDelegate {
public:
    virtual ~ZelWebViewPresenterDelegate() = default;

    // Called on the main thread with why a message was dropped.
    virtual void didReceiveMessageFailed(ZelWebViewConfigurationError error) = 0;
};

// What the presenter asks of the router: the screen's way out.
class ZEL_API WebViewRouterInterface {
public:
    virtual ~WebViewRouterInterface() = default;

    // Takes the screen away.
    virtual void dismiss() = 0;
};

// The screen's business logic, which has nothing to do yet: the place where a
// screen that needs data of its own gets it without touching the view.
class ZEL_API ZelWebViewInteractorInterface {
public:
    virtual ~ZelWebViewInteractorInterface() = default;
};

// What the interactor tells the presenter; empty while the interactor is.
class ZEL_API ZelWebViewInteractorOutput {
public:
    virtual ~ZelWebViewInteractorOutput() = default;
};

} // namespace zel
