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
    using Action = std::function<void(const std::optional<foundation::Data>&)>;

    static std::shared_ptr<ZelAnyJSMessageHandler> create(const Name& messageType, Action action) {
        return std::shared_ptr<ZelAnyJSMessageHandler>(
            new ZelAnyJSMessageHandler(messageType, std::move(action)));
    }

    std::string messageKey() const override { return m_messageKey; }
    virtual void setMessageKey(std::string key) { m_messageKey = std::move(key); }

    void process(const std::optional<foundation::Data>& data) override {
        if (m_action)
            m_action(data);
    }

protected:
    ZelAnyJSMessageHandler(const Name& messageType, Action action)
        : m_messageKey(rawValue(messageType))
        , m_action(std::move(action)) {}

private:
    std::string m_messageKey;
    const Action m_action;
};

} // namespace zel
