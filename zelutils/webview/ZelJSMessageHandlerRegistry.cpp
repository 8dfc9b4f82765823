/*
 * Files handlers in a map keyed by each handler's message key, after the content controller's name
 * check, and looks them up or lists the keys.
 */
#include "zelutils/webview/ZelJSMessageHandlerRegistry.h"

#include "platform/web/UserContentController.h"

namespace zel {

std::shared_ptr<ZelJSMessageHandlerRegistry> ZelJSMessageHandlerRegistry::create() {
    // The constructor is protected, so the shared pointer is built from new.
    return std::shared_ptr<ZelJSMessageHandlerRegistry>(new ZelJSMessageHandlerRegistry);
}

std::expected<void, std::string>
ZelJSMessageHandlerRegistry::registerHandler(const std::shared_ptr<ZelJSMessageHandler>& handler) {
    if (!handler)
        return std::unexpected(std::string("no handler to register"));
    // The key is read once, here; a later setMessageKey leaves the handler filed under this one.
    auto key = handler->messageKey();
    if (auto reason = web::UserContentController::invalidNameReason(key))
        return std::unexpected("cannot register the message key \"" + key + "\": " + *reason);
    // An earlier handler under the same key is replaced.
    m_handlers.insert_or_assign(std::move(key), handler);
    return {};
}

std::shared_ptr<ZelJSMessageHandler>
ZelJSMessageHandlerRegistry::handlerForKey(const std::string& key) const {
    auto found = m_handlers.find(key);
    return found == m_handlers.end() ? nullptr : found->second;
}

std::vector<std::string> ZelJSMessageHandlerRegistry::registeredMessageKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_handlers.size());
    // std::map yields its keys in ascending order, each once.
    for (const auto& [key, handler] : m_handlers)
        keys.push_back(key);
    return keys;
}

} // namespace zel
