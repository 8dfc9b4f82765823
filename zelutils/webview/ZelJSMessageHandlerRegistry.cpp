#include "zelutils/webview/ZelJSMessageHandlerRegistry.h"

namespace zel {

std::shared_ptr<ZelJSMessageHandlerRegistry> ZelJSMessageHandlerRegistry::create() {
    return std::shared_ptr<ZelJSMessageHandlerRegistry>(new ZelJSMessageHandlerRegistry);
}

void ZelJSMessageHandlerRegistry::registerHandler(const std::shared_ptr<ZelJSMessageHandler>& handler) {
    if (!handler)
        return;
    m_handlers.insert_or_assign(handler->messageKey(), handler);
}

std::shared_ptr<ZelJSMessageHandler>
ZelJSMessageHandlerRegistry::handlerForKey(const std::string& key) const {
    auto found = m_handlers.find(key);
    return found == m_handlers.end() ? nullptr : found->second;
}

std::vector<std::string> ZelJSMessageHandlerRegistry::registeredMessageKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_handlers.size());
    for (const auto& [key, handler] : m_handlers)
        keys.push_back(key);
    return keys;
}

} // namespace zel
