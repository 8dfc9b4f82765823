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

    virtual void prepareUI() = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void loadWebView(const std::string& urlString) = 0;
    virtual void setNavigationBarHidden(bool hidden) = 0;
    virtual void addMessageHandler(const std::vector<std::string>& names) = 0;
    virtual void removeMessageHandler(const std::vector<std::string>& names) = 0;
};

// What the controller tells its presenter. A message's body is the script
// value the page posted (an object, an array, a text, a number, a boolean or
// null), or none.
class ZEL_API ZelWebViewPresenterInterface {
public:
    virtual ~ZelWebViewPresenterInterface() = default;

    virtual std::vector<std::string> messagesToRegister() const = 0;
    virtual void viewDidLoad() = 0;
    virtual void dismissTapped() = 0;
    virtual void didReceiveMessage(const std::string& name, const std::optional<web::ScriptValue>& body) = 0;

    // Whether a message from this frame goes on to didReceiveMessage.
    virtual bool acceptsMessage(const std::string& name, const web::FrameInfo& frame) const = 0;
    // A message the web view refused for its body.
    virtual void didRefuseMessage(const web::RefusedScriptMessage& refused) = 0;
    virtual web::NavigationPolicy decidePolicy(const web::NavigationAction& action) = 0;
    virtual web::NavigationPolicy decidePolicy(const web::NavigationResponse& response) = 0;
    // The largest message body the page may post, in bytes of JSON.
    virtual std::size_t maximumMessageBodySize() const = 0;
};

// Told about page messages that found no handler.
class ZEL_API ZelWebViewPresenterDelegate {
public:
    virtual ~ZelWebViewPresenterDelegate() = default;

    virtual void didReceiveMessageFailed(ZelWebViewConfigurationError error) = 0;
};

class ZEL_API WebViewRouterInterface {
public:
    virtual ~WebViewRouterInterface() = default;

    virtual void dismiss() = 0;
};

class ZEL_API ZelWebViewInteractorInterface {
public:
    virtual ~ZelWebViewInteractorInterface() = default;
};

class ZEL_API ZelWebViewInteractorOutput {
public:
    virtual ~ZelWebViewInteractorOutput() = default;
};

} // namespace zel
