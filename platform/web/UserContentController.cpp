/*
 * Keeps the user scripts and named message handlers that attached engine pages mirror. Each change
 * is applied to the stored list first and then to every page in m_pages, and attach replays the
 * whole state onto a page that joins later. Pages are held as raw pointers, so a web view must
 * detach its page before that page is destroyed. Messages and refusals come back through dispatch
 * and dispatchRefusal, which look the handler up by name and keep both it and the controller alive
 * for the call.
 */
#include "platform/web/UserContentController.h"

#include "platform/web/Engine.h"

#include <algorithm>

namespace web {

// The constructor is private, so make_shared cannot reach it. Owning the controller through a
// shared_ptr from the start is what lets dispatch call shared_from_this.
std::shared_ptr<UserContentController> UserContentController::create() {
    return std::shared_ptr<UserContentController>(new UserContentController);
}

void UserContentController::addUserScript(const UserScript& script) {
    // The script also goes to pages already attached, not only to pages attached later.
    m_userScripts.push_back(script);
    for (engine::Page* page : m_pages)
        page->addUserScript(script);
}

void UserContentController::removeAllUserScripts() {
    m_userScripts.clear();
    for (engine::Page* page : m_pages)
        page->removeAllUserScripts();
}

std::optional<std::string> UserContentController::invalidNameReason(const std::string& name) {
    if (name.empty())
        return "a script message handler needs a name: pages post under it";
    return std::nullopt;
}

bool UserContentController::add(std::shared_ptr<ScriptMessageHandler> handler, const std::string& name) {
    // A null handler is refused as well as an invalid or taken name. Pages are told only after the
    // map has accepted the entry.
    if (!handler || invalidNameReason(name) || m_handlers.contains(name))
        return false;
    m_handlers.emplace(name, std::move(handler));
    for (engine::Page* page : m_pages)
        page->registerScriptMessageHandler(name);
    return true;
}

void UserContentController::removeScriptMessageHandler(const std::string& name) {
    // An unknown name changes nothing and touches no page.
    if (m_handlers.erase(name) == 0)
        return;
    for (engine::Page* page : m_pages)
        page->unregisterScriptMessageHandler(name);
}

void UserContentController::removeAllScriptMessageHandlers() {
    // Walks a copy of the names, because each removal erases from the map that would otherwise be
    // iterated.
    for (const auto& name : scriptMessageHandlerNames())
        removeScriptMessageHandler(name);
}

std::shared_ptr<ScriptMessageHandler>
UserContentController::scriptMessageHandler(const std::string& name) const {
    auto found = m_handlers.find(name);
    return found == m_handlers.end() ? nullptr : found->second;
}

std::vector<std::string> UserContentController::scriptMessageHandlerNames() const {
    std::vector<std::string> names;
    // std::map keeps its keys sorted, which gives the text order promised by the header.
    for (const auto& [name, handler] : m_handlers)
        names.push_back(name);
    return names;
}

void UserContentController::attach(engine::Page& page) {
    m_pages.push_back(&page);
    for (const auto& script : m_userScripts)
        page.addUserScript(script);
    for (const auto& [name, handler] : m_handlers)
        page.registerScriptMessageHandler(name);
}

void UserContentController::detach(engine::Page& page) {
    // Removes every occurrence of the pointer; a page that was never attached is a no-op.
    std::erase(m_pages, &page);
}

void UserContentController::dispatch(const ScriptMessage& message) {
    // A protector: the handler may remove itself (or drop the last owner of
    // this controller) while it runs.
    auto handler = scriptMessageHandler(message.name);
    if (!handler)
        return;
    // Taken only once a handler exists; the handler copy above already keeps the handler alive on
    // its own.
    auto protector = shared_from_this();
    handler->userContentController(*this, message);
}

void UserContentController::dispatchRefusal(const RefusedScriptMessage& refused) {
    auto handler = scriptMessageHandler(refused.name);
    if (!handler)
        return;
    auto protector = shared_from_this();
    handler->userContentControllerDidRefuse(*this, refused);
}

} // namespace web
