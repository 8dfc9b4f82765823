#pragma once

#include "platform/foundation/formats/Json.h"
#include "platform/foundation/process/StandardOutput.h"
#include "zelutils/webview/ZelJSMessageHandler.h"
#include "zelutils/webview/ZelJSMessageName.h"

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace zel {

// Decodes each message's bytes into a Payload (a type with JSON coding, see
// foundation::JsonCoding) and hands it to its action. Absent data is ignored;
// bytes that do not decode are reported on standard output and go no further.
//
//     struct Watered { std::string plantId; int amount; };   // with a JsonCoding key table
//     auto watered = ZelDecodableJSMessageHandler<GardenMessage, Watered>::create(
//         GardenMessage::watered, [](const Watered& payload) { ... });
template <ZelJSMessageName Name, typename Payload>
class ZelDecodableJSMessageHandler : public ZelJSMessageHandler {
public:
    // Called on the main thread with the decoded payload.
    using Action = std::function<void(const Payload&)>;

    // A handler for the messages posted under `messageType`'s raw text.
    static std::shared_ptr<ZelDecodableJSMessageHandler> create(const Name& messageType, Action action) {
        return std::shared_ptr<ZelDecodableJSMessageHandler>(
            new ZelDecodableJSMessageHandler(messageType, std::move(action)));
    }

    // The raw text of the message name it was created for.
    std::string messageKey() const override { return m_messageKey; }
    // Takes effect for the registrations that follow: a registry keeps the
    // handler under the key it had when registered.
    virtual void setMessageKey(std::string key) { m_messageKey = std::move(key); }

    // Hands the message on to the action (see the class).
    void process(const std::optional<foundation::Data>& data) override {
        if (!data)
            return;
        const std::string_view bytes(reinterpret_cast<const char*>(data->data()), data->size());
        auto payload = foundation::Json::decode<Payload>(bytes);
        if (!payload) {
            foundation::printLine(foundation::debugQuoted(
                "Failed to decode data for message " + messageKey() + ": " + payload.error().description()));
            return;
        }
        if (m_action)
            m_action(*payload);
    }

protected:
    // For subclasses; callers use create().
    ZelDecodableJSMessageHandler(const Name& messageType, Action action)
        : m_messageKey(rawValue(messageType))
        , m_action(std::move(action)) {}

private:
    std::string m_messageKey;
    const Action m_action;
};

} // namespace zel
