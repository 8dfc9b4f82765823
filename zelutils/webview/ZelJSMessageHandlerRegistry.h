#pragma once

#include "zelutils/Export.h"
#include "zelutils/webview/ZelJSMessageHandler.h"
#include "zelutils/webview/ZelJSMessageName.h"

#include <any>
#include <concepts>
#include <expected>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zel {

// The message handlers of a screen, by message name. A handler is filed
// under the key it had when it was registered; a later registration under
// the same key replaces it. A key no page could post under (the empty one)
// is refused with the reason. ("register" is a keyword of the language, hence
// registerHandler.)
//
//     auto registry = ZelJSMessageHandlerRegistry::create();
//     registry->registerHandler(watered);
//     registry->registerHandlers<MyHandler>({first, second});
//     auto found = zel::handlerCast<ZelAnyJSMessageHandler<GardenMessage>>(
//         registry->handler(GardenMessage::plantTapped));
class ZEL_API ZelJSMessageHandlerRegistry {
public:
    // An empty registry.
    static std::shared_ptr<ZelJSMessageHandlerRegistry> create();
    virtual ~ZelJSMessageHandlerRegistry() = default;

    // Nothing is filed, and the error says why, for a null handler or a key
    // the web view cannot listen under.
    virtual std::expected<void, std::string>
    registerHandler(const std::shared_ptr<ZelJSMessageHandler>& handler);
    // Registers handlers of one concrete type in order; of two with the same
    // key the later one stays. The first refusal, if any, is returned; the
    // handlers that can be filed are filed all the same.
    template <std::derived_from<ZelJSMessageHandler> Handler>
    std::expected<void, std::string>
    registerHandlers(std::initializer_list<std::shared_ptr<Handler>> handlers) {
        std::expected<void, std::string> outcome;
        for (const auto& handler : handlers) {
            auto registered = registerHandler(handler);
            if (!registered && outcome)
                outcome = std::move(registered);
        }
        return outcome;
    }

    // The handler filed under the name's raw text as an untyped value: empty
    // when there is none, else a std::shared_ptr<ZelJSMessageHandler>, which
    // handlerCast<T>() turns back into the handler class that was registered.
    template <ZelJSMessageName Name> std::any handler(const Name& name) const {
        auto found = handlerForKey(rawValue(name));
        return found ? std::any(found) : std::any();
    }
    // The handler filed under `key`, or null.
    virtual std::shared_ptr<ZelJSMessageHandler> handlerForKey(const std::string& key) const;

    // Every key once, in no defined order.
    virtual std::vector<std::string> registeredMessageKeys() const;

    ZelJSMessageHandlerRegistry(const ZelJSMessageHandlerRegistry&) = delete;
    ZelJSMessageHandlerRegistry& operator=(const ZelJSMessageHandlerRegistry&) = delete;

protected:
    ZelJSMessageHandlerRegistry() = default;

    // The filed handlers by key, for subclasses that file differently.
    const std::map<std::string, std::shared_ptr<ZelJSMessageHandler>>& handlers() const { return m_handlers; }
    // Replaces every filed handler at once.
    void setHandlers(std::map<std::string, std::shared_ptr<ZelJSMessageHandler>> handlers) {
        m_handlers = std::move(handlers);
    }

private:
    std::map<std::string, std::shared_ptr<ZelJSMessageHandler>> m_handlers;
};

// A handler that handler(for:) found, as the class it was registered as;
// none when nothing was found or it is of another class.
template <std::derived_from<ZelJSMessageHandler> Handler>
std::shared_ptr<Handler> handlerCast(const std::any& found) {
    const auto* handler = std::any_cast<std::shared_ptr<ZelJSMessageHandler>>(&found);
    return handler ? std::dynamic_pointer_cast<Handler>(*handler) : nullptr;
}

} // namespace zel
