#pragma once

#include "platform/foundation/Export.h"
#include "platform/web/ScriptMessageHandler.h"
#include "platform/web/UserScript.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace web {

namespace engine {
class Page;
}

// The scripts a web view runs in its pages and the handlers of the messages
// its pages post. A handler is held strongly until it is removed by name.
//
//     auto content = UserContentController::create();
//     content->addUserScript({"document.body.dataset.native = 'yes';"});
//     content->add(handler, "ready");      // pages post window.webkit.messageHandlers.ready.postMessage(...)
//     content->removeScriptMessageHandler("ready");
class PLATFORM_API UserContentController : public std::enable_shared_from_this<UserContentController> {
public:
    // A controller without scripts or handlers.
    static std::shared_ptr<UserContentController> create();

    // Runs `script` in every page loaded from now on.
    void addUserScript(const UserScript& script);
    // No scripts in pages loaded from now on.
    void removeAllUserScripts();
    // The scripts, in the order added.
    const std::vector<UserScript>& userScripts() const { return m_userScripts; }

    // Why the engine cannot carry messages under `name` (it is empty); none
    // for a name it can.
    static std::optional<std::string> invalidNameReason(const std::string& name);

    // Adds `handler` for the messages posted under `name`; false (and no
    // change) when a handler is registered under that name already or the
    // name is not valid (see invalidNameReason).
    bool add(std::shared_ptr<ScriptMessageHandler> handler, const std::string& name);
    // Stops listening under `name` and lets its handler go; the page's later posts
    // under it fail in the page.
    void removeScriptMessageHandler(const std::string& name);
    // Stops listening under every name.
    void removeAllScriptMessageHandlers();
    // The handler of `name`, or null.
    std::shared_ptr<ScriptMessageHandler> scriptMessageHandler(const std::string& name) const;
    // The names with a handler, in text order.
    std::vector<std::string> scriptMessageHandlerNames() const;

    // Kept in step by the web views that use this controller.
    void attach(engine::Page& page);
    // The web view of `page` no longer uses this controller.
    void detach(engine::Page& page);
    // Hands a message that arrived from a page to its handler, if any.
    void dispatch(const ScriptMessage& message);
    // Tells the handler of its name, if any, about a refused message.
    void dispatchRefusal(const RefusedScriptMessage& refused);

    UserContentController(const UserContentController&) = delete;
    UserContentController& operator=(const UserContentController&) = delete;

private:
    UserContentController() = default;

    std::vector<UserScript> m_userScripts;
    std::map<std::string, std::shared_ptr<ScriptMessageHandler>, std::less<>> m_handlers;
    std::vector<engine::Page*> m_pages;
};

} // namespace web
