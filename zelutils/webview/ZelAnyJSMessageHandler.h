#pragma once

#include "zelutils/webview/ZelJSMessageHandler.h"
#include "zelutils/webview/ZelJSMessageName.h"

#include <functional>
#include <memory>
#include <utility>

namespace zel {

// Hands each message's bytes, exactly as they came (absent included), to its action.
//
//     auto opened = ZelAnyJSMessageHandler<GardenMessage>::create(
//         GardenMessage::plantTapped, [](const std::optional<foundation::Data>& data) { ... });
template <ZelJSMessageName Name> class ZelAnyJSMessageHandler : public ZelJSMessageHandler {
public:
    // Called on the main thread with the message's bytes.
    using Action = std::function<void(const std::optional<foundation::Data>&)>;

    // A handler for the messages posted under `messageType`'s raw text.
    static std::shared_ptr<ZelAnyJSMessageHandler> create(const Name& messageType, Action action) {
        return std::shared_ptr<ZelAnyJSMessageHandler>(
            new ZelAnyJSMessageHandler(messageType, std::move(action)));
    }

    // The raw text of the message name it was created for.
    std::string messageKey() const override { return m_messageKey; }
    // Takes effect for the registrations that follow: a registry keeps the
    // handler under the key it had when registered.
    virtual void setMessageKey(std::string key) { m_messageKey = std::move(key); }

    // Hands the message on to the action (see the class).
    void process(const std::optional<foundation::Data>& data) override {
        if (m_action)
            m_action(data);
    }

protected:
    // For subclasses; callers use create().
    ZelAnyJSMessageHandler(const Name& messageType, Action action)
        : m_messageKey(rawValue(messageType))
        , m_action(std::move(action)) {}

private:
    std::string m_messageKey;
    const Action m_action;
};

} // namespace zel
