/*
 * Exercises the web view presenter with no web engine at all. RecordingView and RecordingRouter
 * log what the presenter asks of the screen and router, RecordingDelegate collects configuration
 * failures, and GardenProvider hands over a registry that also lists a "ghost" key with no handler
 * behind it. Each test builds a Screen, which wires these into one presenter, then drives
 * viewDidLoad, didReceiveMessage, messagesToRegister or dismissTapped. It then checks the logged
 * calls, the bodies the handler received and the failures the delegate heard.
 */
#include "GardenMessages.h"
#include "RecordingDelegate.h"
#include "zelutils/webview/ZelAnyJSMessageHandler.h"
#include "zelutils/webview/ZelJSHandlerProvider.h"
#include "zelutils/webview/ZelWebViewInteractor.h"
#include "zelutils/webview/ZelWebViewPresenter.h"

#include <gtest/gtest.h>

using namespace zel;
using garden::GardenMessage;

namespace {

// Records what the presenter asks of the screen, in order.
class RecordingView : public ZelWebViewInterface {
public:
    // One string per call, in call order, with arguments appended after a space, so a test can
    // compare the whole sequence at once.
    std::vector<std::string> calls;

    void prepareUI() override { calls.push_back("prepareUI"); }
    void setTitle(const std::string& title) override { calls.push_back("setTitle " + title); }
    void loadWebView(const std::string& url) override { calls.push_back("loadWebView " + url); }
    void setNavigationBarHidden(bool hidden) override {
        calls.push_back(hidden ? "setNavigationBarHidden true" : "setNavigationBarHidden false");
    }
    // The names are joined after the call name, so an empty list leaves just "addMessageHandler",
    // as the untitled case expects.
    void addMessageHandler(const std::vector<std::string>& names) override {
        std::string line = "addMessageHandler";
        for (const auto& name : names)
            line += " " + name;
        calls.push_back(line);
    }
    // The names are not recorded, only that the call happened.
    void removeMessageHandler(const std::vector<std::string>&) override {
        calls.push_back("removeMessageHandler");
    }
};

class RecordingRouter : public WebViewRouterInterface {
public:
    int dismissals = 0;
    void dismiss() override { ++dismissals; }
};

// A registry that lists a key it has no handler for.
class RegistryWithGhostKey : public ZelJSMessageHandlerRegistry {
public:
    // Built through shared_ptr so it can be stored as the provider's registry like the base type.
    static std::shared_ptr<RegistryWithGhostKey> create() {
        return std::shared_ptr<RegistryWithGhostKey>(new RegistryWithGhostKey);
    }
    // Adds "ghost" to whatever the base registry lists, so the presenter is told of a key with no
    // handler and must report handlerNotFound for it.
    std::vector<std::string> registeredMessageKeys() const override {
        auto keys = ZelJSMessageHandlerRegistry::registeredMessageKeys();
        keys.push_back("ghost");
        return keys;
    }
};

class GardenProvider : public ZelJSHandlerProvider {
public:
    std::shared_ptr<RegistryWithGhostKey> handlers = RegistryWithGhostKey::create();
    // Each body exactly as delivered, with nullopt when the presenter passed the handler no data.
    std::vector<std::optional<foundation::Data>> received;

    std::shared_ptr<ZelJSMessageHandlerRegistry> registry() const override { return handlers; }
    void setupHandlers() override {
        handlers->registerHandler(ZelAnyJSMessageHandler<GardenMessage>::create(
            GardenMessage::opened,
            [this](const std::optional<foundation::Data>& data) { received.push_back(data); }));
    }
};

// Member initializers run before the constructor body, so the presenter receives already built
// collaborators. Screen's shared_ptrs are the only strong references to the view and delegate,
// which the tests that reset them depend on.
struct Screen {
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
    std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<GardenProvider> provider = std::make_shared<GardenProvider>();
    std::shared_ptr<ZelWebViewPresenter> presenter;

    // setupHandlers runs even without a provider; with withProvider false the presenter simply
    // gets nullptr and never sees the registry.
    explicit Screen(std::optional<std::string> title = "Garden", bool withProvider = true) {
        provider->setupHandlers();
        presenter = ZelWebViewPresenter::create(router, ZelWebViewInteractor::create(), view,
                                                std::move(title), "https://example.com/garden",
                                                withProvider ? provider : nullptr, delegate);
    }
};

// Bytes copied as they are, so JSON bodies can be parsed and searched as text.
std::string text(const foundation::Data& data) {
    return std::string(data.begin(), data.end());
}

} // namespace

// The expected order is styling, then the bar, then the title, then the load, then registration of
// every registry key, including the ghost.
TEST(WebViewPresenter, ViewDidLoadStylesDecidesTheBarLoadsAndRegisters) {
    Screen titled("Garden");
    titled.presenter->viewDidLoad();
    EXPECT_EQ(titled.view->calls,
              (std::vector<std::string>{"prepareUI", "setNavigationBarHidden false", "setTitle Garden",
                                        "loadWebView https://example.com/garden",
                                        "addMessageHandler opened ghost"}));

    // With no title the bar is hidden and setTitle is skipped; with no provider there is nothing
    // to register, so the list is empty.
    Screen untitled(std::nullopt, false);
    untitled.presenter->viewDidLoad();
    EXPECT_EQ(untitled.view->calls,
              (std::vector<std::string>{"prepareUI", "setNavigationBarHidden true",
                                        "loadWebView https://example.com/garden", "addMessageHandler"}));
}

TEST(WebViewPresenter, NothingReachesAViewThatIsGone) {
    Screen screen;
    std::weak_ptr<RecordingView> gone = screen.view;
    screen.view.reset();
    ASSERT_TRUE(gone.expired());
    // The presenter holds the view weakly: once the test's reference is dropped, viewDidLoad has
    // no view to call.
    screen.presenter->viewDidLoad(); // must not crash or reach anything
    EXPECT_EQ(screen.presenter->view(), nullptr);
}

TEST(WebViewPresenter, MessagesFindTheirHandlerOrTellTheDelegateWhy) {
    using Error = ZelWebViewConfigurationError;
    struct Case {
        const char* name;
        bool withProvider;
        std::string message;
        std::optional<web::ScriptValue> body;
        std::vector<Error> failures;
        // Two levels: the outer nullopt means the handler never ran, an inner nullopt means it ran
        // without data, and a string is the JSON it should receive.
        std::optional<std::optional<std::string>> handled; // none: the handler is not called
    };
    const web::ScriptValue object = {{"plant", "fern"}, {"amount", 2}};
    // Only an object becomes data for the handler; text, arrays, numbers, booleans, null and a
    // missing body all reach it as nullopt. "watered" is not registered here, "Opened" differs in
    // case, and "ghost" is listed but has no handler.
    const Case cases[] = {
        {"object", true, "opened", object, {}, std::optional<std::string>(R"({"amount":2,"plant":"fern"})")},
        {"text", true, "opened", web::ScriptValue("fern"), {}, std::optional<std::string>()},
        {"array", true, "opened", web::ScriptValue::array({1, 2}), {}, std::optional<std::string>()},
        {"number", true, "opened", web::ScriptValue(42.5), {}, std::optional<std::string>()},
        {"boolean", true, "opened", web::ScriptValue(true), {}, std::optional<std::string>()},
        {"null", true, "opened", web::ScriptValue(nullptr), {}, std::optional<std::string>()},
        {"no body", true, "opened", std::nullopt, {}, std::optional<std::string>()},
        // An object holding text that is not UTF-8 cannot be written as JSON: the handler still runs.
        {"unwritable object",
         true,
         "opened",
         web::ScriptValue{{"plant", "\xff\xfe"}},
         {},
         std::optional<std::string>()},
        {"unknown name", true, "watered", object, {Error::messageNotFound}, std::nullopt},
        {"names compare exactly", true, "Opened", object, {Error::messageNotFound}, std::nullopt},
        {"registered key without handler", true, "ghost", object, {Error::handlerNotFound}, std::nullopt},
        {"no provider", false, "opened", object, {Error::messageNotFound}, std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Screen screen("Garden", test.withProvider);
        screen.presenter->didReceiveMessage(test.message, test.body);

        EXPECT_EQ(screen.delegate->failures, test.failures);
        if (!test.handled) {
            EXPECT_TRUE(screen.provider->received.empty());
            continue;
        }
        ASSERT_EQ(screen.provider->received.size(), 1u);
        const auto& data = screen.provider->received.front();
        if (!*test.handled) {
            EXPECT_EQ(data, std::nullopt);
        } else {
            ASSERT_TRUE(data.has_value());
            // Parsed before comparing, so key order does not matter: the expected text puts amount
            // before plant.
            EXPECT_EQ(foundation::Json::parse(text(*data)), foundation::Json::parse(**test.handled));
            // Compact output: written JSON has no spaces between tokens.
            EXPECT_EQ(text(*data).find(' '), std::string::npos) << "compact JSON";
        }
    }
}

TEST(WebViewPresenter, WithoutProviderNothingIsRegisteredAndAGoneDelegateHearsNothing) {
    Screen screen("Garden", false);
    // Without a provider there is no registry, so no names at all.
    EXPECT_TRUE(screen.presenter->messagesToRegister().empty());
    screen.delegate.reset();
    // The delegate is held weakly, so a failure with nobody listening is simply not reported.
    screen.presenter->didReceiveMessage("opened", std::nullopt); // no delegate: nothing to tell, no crash
    EXPECT_EQ(screen.presenter->delegate(), nullptr);
}

TEST(WebViewPresenter, MessagesToRegisterFollowTheRegistry) {
    Screen screen;
    // Registered after the presenter was built, yet it appears below: the names are read from the
    // registry on each call.
    screen.provider->handlers->registerHandler(
        ZelAnyJSMessageHandler<GardenMessage>::create(GardenMessage::watered, [](const auto&) {}));
    auto names = screen.presenter->messagesToRegister();
    // Sorted, because the test does not fix the order in which the registry lists its keys.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ghost", "opened", "watered"}));
}

TEST(WebViewPresenter, DismissGoesThroughTheRouter) {
    Screen screen;
    // One tap gives exactly one dismissal through the router.
    screen.presenter->dismissTapped();
    EXPECT_EQ(screen.router->dismissals, 1);
}
