/*
 * Tests the registry that files JavaScript message handlers by text key, and two handler kinds:
 * one passes raw bytes through, the other decodes JSON into Watered. Registration stores a handler
 * under the key it has at that moment, and a later handler with the same key replaces the earlier
 * one. An empty key or a null handler is refused with a reason. Typed look-ups cast back only to
 * the registered class, and decode failures print one quoted line to standard output, which the
 * tests capture.
 */
#include "GardenMessages.h"
#include "zelutils/webview/ZelAnyJSMessageHandler.h"
#include "zelutils/webview/ZelDecodableJSMessageHandler.h"
#include "zelutils/webview/ZelJSMessageHandlerRegistry.h"

#include <gtest/gtest.h>

using namespace zel;
using garden::GardenMessage;
using garden::Watered;

namespace {

using AnyHandler = ZelAnyJSMessageHandler<GardenMessage>;
using WateredHandler = ZelDecodableJSMessageHandler<GardenMessage, Watered>;

// Builds the raw bytes of a text, as a page's message body arrives.
foundation::Data bytes(std::string_view text) {
    return foundation::Data(text.begin(), text.end());
}

// The handler appends each payload, absent or present, to calls, which must outlive it.
std::shared_ptr<AnyHandler> recordingHandler(GardenMessage name,
                                             std::vector<std::optional<foundation::Data>>& calls) {
    return AnyHandler::create(
        name, [&calls](const std::optional<foundation::Data>& data) { calls.push_back(data); });
}

} // namespace

TEST(HandlerRegistry, NewRegistryHasNoKeysAndFindsNothing) {
    auto registry = ZelJSMessageHandlerRegistry::create();
    EXPECT_TRUE(registry->registeredMessageKeys().empty());
    EXPECT_FALSE(registry->handler(GardenMessage::opened).has_value());
    EXPECT_EQ(registry->handlerForKey("opened"), nullptr);
}

TEST(HandlerRegistry, LaterHandlerUnderTheSameKeyReplacesTheEarlier) {
    std::vector<std::optional<foundation::Data>> firstCalls, secondCalls;
    auto first = recordingHandler(GardenMessage::opened, firstCalls);
    auto second = recordingHandler(GardenMessage::opened, secondCalls);
    auto registry = ZelJSMessageHandlerRegistry::create();
    // Both handlers share the key "opened"; the second one registered is the one left filed.
    registry->registerHandlers<AnyHandler>({first, second});

    EXPECT_EQ(registry->registeredMessageKeys(), std::vector<std::string>{"opened"});
    EXPECT_EQ(registry->handlerForKey("opened"), second);
    EXPECT_EQ(handlerCast<AnyHandler>(registry->handler(GardenMessage::opened)), second);
    // Keys compare as whole, case-sensitive texts.
    EXPECT_EQ(registry->handlerForKey("Opened"), nullptr);
    EXPECT_EQ(registry->handlerForKey("opened "), nullptr);
}

TEST(HandlerRegistry, AKeyNoPageCanPostUnderIsRefusedWithTheReason) {
    std::vector<std::optional<foundation::Data>> calls;
    auto nameless = recordingHandler(GardenMessage::opened, calls);
    // An empty key, which the registry refuses below.
    nameless->setMessageKey("");
    auto registry = ZelJSMessageHandlerRegistry::create();
    auto refused = registry->registerHandler(nameless);
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error(),
              "cannot register the message key \"\": a script message handler needs a name: pages "
              "post under it");
    // A null handler is refused as well.
    EXPECT_FALSE(registry->registerHandler(nullptr).has_value());

    // Among several, the others are filed and the refusal is returned.
    auto named = recordingHandler(GardenMessage::opened, calls);
    // The refused handler comes first in the list, and named is still filed after it.
    EXPECT_FALSE(registry->registerHandlers<AnyHandler>({nameless, named}).has_value());
    EXPECT_EQ(registry->registeredMessageKeys(), std::vector<std::string>{"opened"});
}

TEST(HandlerRegistry, HandlerStaysFiledUnderTheKeyItWasRegisteredWith) {
    std::vector<std::optional<foundation::Data>> calls;
    auto handler = recordingHandler(GardenMessage::opened, calls);
    auto registry = ZelJSMessageHandlerRegistry::create();
    registry->registerHandler(handler);
    // Renaming after registration does not move the entry.
    handler->setMessageKey("renamed");

    EXPECT_EQ(registry->handlerForKey("opened"), handler);
    EXPECT_EQ(registry->handlerForKey("renamed"), nullptr);
    EXPECT_EQ(registry->registeredMessageKeys(), std::vector<std::string>{"opened"});
}

TEST(HandlerRegistry, UntypedLookUpCastsBackOnlyToTheRegisteredClass) {
    auto watered = WateredHandler::create(GardenMessage::watered, [](const Watered&) {});
    std::vector<std::optional<foundation::Data>> calls;
    auto registry = ZelJSMessageHandlerRegistry::create();
    registry->registerHandler(watered);
    registry->registerHandler(recordingHandler(GardenMessage::opened, calls));

    auto found = registry->handler(GardenMessage::watered);
    EXPECT_EQ(handlerCast<WateredHandler>(found), watered);
    // The found handler is a WateredHandler, so casting it to AnyHandler gives null rather than a
    // wrongly typed pointer.
    EXPECT_EQ(handlerCast<AnyHandler>(found), nullptr);
    // ghost was never registered, so the look-up is empty and the cast gives null.
    EXPECT_EQ(handlerCast<WateredHandler>(registry->handler(GardenMessage::ghost)), nullptr);
    auto keys = registry->registeredMessageKeys();
    // The key list is sorted before comparing so the check does not depend on its order.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"opened", "watered"}));
}

TEST(AnyHandler, PassesTheBytesOnExactlyAbsentIncluded) {
    std::vector<std::optional<foundation::Data>> calls;
    auto handler = recordingHandler(GardenMessage::opened, calls);
    EXPECT_EQ(handler->messageKey(), "opened");
    // Absent data reaches the callback as nullopt, and non-JSON bytes pass through unparsed.
    handler->process(std::nullopt);
    handler->process(bytes("not even JSON"));

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::nullopt);
    EXPECT_EQ(calls[1], bytes("not even JSON"));
}

TEST(DecodableHandler, DecodesThePayloadOrReportsWhyNot) {
    struct Case {
        const char* name;
        std::optional<std::string> data;
        std::optional<Watered> payload;
        std::string printed;
    };
    // An empty printed text means nothing is printed; otherwise it is the expected start of the
    // report. Absent data produces neither a call nor a report.
    const Case cases[] = {
        {"object", R"({"plant":"fern","amount":2})", Watered{"fern", 2}, ""},
        {"absent data", std::nullopt, std::nullopt, ""},
        {"missing field", R"({"plant":"fern"})", std::nullopt,
         "\"Failed to decode data for message watered: "},
        {"wrong type", R"({"plant":"fern","amount":"two"})", std::nullopt,
         "\"Failed to decode data for message watered: "},
        {"not JSON", "plant=fern", std::nullopt, "\"Failed to decode data for message watered: "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<Watered> received;
        auto handler = WateredHandler::create(GardenMessage::watered,
                                              [&](const Watered& payload) { received.push_back(payload); });
        testing::internal::CaptureStdout();
        // Maps the case's optional text to optional bytes, keeping absence distinct from an empty
        // body.
        handler->process(test.data ? std::optional(bytes(*test.data)) : std::nullopt);
        const std::string printed = testing::internal::GetCapturedStdout();

        if (test.payload) {
            EXPECT_EQ(received, std::vector<Watered>{*test.payload});
        } else {
            EXPECT_TRUE(received.empty());
        }
        if (test.printed.empty()) {
            EXPECT_EQ(printed, "");
        } else {
            // One quoted line: the key, then the decoder's own description.
            EXPECT_EQ(printed.rfind(test.printed, 0), 0u) << printed;
            EXPECT_EQ(printed.back(), '\n');
            EXPECT_EQ(printed[printed.size() - 2], '"');
            // Exactly one newline shows the decoder's description stays on a single line.
            EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);
        }
    }
}

TEST(DecodableHandler, ReportsUnderTheKeyItHasNow) {
    auto handler = WateredHandler::create(GardenMessage::watered, [](const Watered&) {});
    // The new key contains quotes, so the report must escape them.
    handler->setMessageKey("renamed \"key\"");
    testing::internal::CaptureStdout();
    // {} lacks both fields, so decoding fails and the report uses the current key.
    handler->process(bytes("{}"));
    // The expected start shows the renamed key with each quote backslash-escaped inside the quoted
    // line.
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind(
                  "\"Failed to decode data for message renamed \\\"key\\\": ", 0),
              0u);
}
