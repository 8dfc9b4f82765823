/*
 * Tests the bridge between page script and native handlers. GardenProvider registers two untyped
 * handlers and one decoding handler on a registry that also lists a key with no handler. The
 * fixture loads a page whose load event reports what the injected scripts changed. Each test posts
 * messages through evaluateJavaScript and pumps the run loop until the provider or the
 * RecordingDelegate shows the result. SetUp calls setupHandlers before building the ScreenHost, so
 * the report handler exists before the page posts to it.
 */
#include "BrowserTesting.h"
#include "GardenMessages.h"
#include "RecordingDelegate.h"
#include "ScreenHost.h"
#include "zelutils/webview/ZelAnyJSMessageHandler.h"
#include "zelutils/webview/ZelDecodableJSMessageHandler.h"

#include <gtest/gtest.h>

using namespace browser_testing;
using garden::GardenMessage;
using garden::Watered;

namespace {

// A registry that lists a key it has no handler for.
class RegistryWithGhostKey : public zel::ZelJSMessageHandlerRegistry {
public:
    static std::shared_ptr<RegistryWithGhostKey> create() {
        return std::shared_ptr<RegistryWithGhostKey>(new RegistryWithGhostKey);
    }
    // Appends the ghost key to the keys the base registry returns, so the page gets a script name
    // that no handler answers.
    std::vector<std::string> registeredMessageKeys() const override {
        auto keys = ZelJSMessageHandlerRegistry::registeredMessageKeys();
        keys.push_back("ghost");
        return keys;
    }
};

class GardenProvider : public zel::ZelJSHandlerProvider {
public:
    std::shared_ptr<RegistryWithGhostKey> handlers = RegistryWithGhostKey::create();
    // One entry per opened message, nullopt when the body was not passed on as data.
    std::vector<std::optional<foundation::Data>> opened;
    std::vector<Watered> watered;
    std::optional<foundation::JsonValue> report;

    std::shared_ptr<zel::ZelJSMessageHandlerRegistry> registry() const override { return handlers; }
    // The untyped handlers receive the raw optional body; the decoding handler receives only
    // payloads that decode into Watered.
    void setupHandlers() override {
        using Any = zel::ZelAnyJSMessageHandler<GardenMessage>;
        handlers->registerHandlers<Any>({
            Any::create(GardenMessage::opened, [this](const auto& data) { opened.push_back(data); }),
            Any::create(GardenMessage::report,
                        [this](const auto& data) {
                            // A report with no data leaves report unset, so SetUp keeps waiting
                            // and then fails.
                            if (data)
                                report = foundation::Json::parse(std::string(data->begin(), data->end()));
                        }),
        });
        handlers->registerHandler(zel::ZelDecodableJSMessageHandler<GardenMessage, Watered>::create(
            GardenMessage::watered, [this](const Watered& payload) { watered.push_back(payload); }));
    }
};

// The page reports, once everything has loaded, what the injected scripts did
// to its own document and to the document of its frame.
const char* reportingPage = R"html(<!doctype html>
<html><head><title>Garden</title></head>
<body>
<p>Garden guide</p>
<iframe id="inner" srcdoc="<!doctype html><html><head></head><body>inner</body></html>"></iframe>
<script>
window.addEventListener('load', function () {
  var inner = document.getElementById('inner').contentDocument;
  var metas = document.querySelectorAll('meta[name=viewport]');
  window.webkit.messageHandlers.report.postMessage({
    viewportCount: metas.length,
    viewport: metas.length ? metas[0].content : '',
    userSelect: document.documentElement.style.webkitUserSelect,
    frameViewportCount: inner.querySelectorAll('meta[name=viewport]').length,
    frameUserSelect: inner.documentElement.style.webkitUserSelect
  });
});
</script>
</body></html>)html";

class ScriptBridge : public testing::Test {
protected:
    std::shared_ptr<GardenProvider> provider = std::make_shared<GardenProvider>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::unique_ptr<ScreenHost> host;

    void SetUp() override {
        ASSERT_EQ(web::WebView::engineError(), std::nullopt) << web::WebView::engineError()->description();
        provider->setupHandlers();
        host = std::make_unique<ScreenHost>("Garden", servePage("garden.html", reportingPage), provider,
                                            delegate);
        // Waiting for the report means every test starts with the page fully loaded and the
        // scripts already run.
        ASSERT_TRUE(runUntil([&] { return provider->report.has_value(); })) << "the page never reported";
    }

    // Posts from the page's own script and waits until `arrived` holds.
    void post(const std::string& name, const std::string& body, const std::function<bool()>& arrived) {
        // The callback marks that the script itself ran; arrived() checks the native side, which
        // can lag behind it.
        bool ran = false;
        // The trailing 0 makes the evaluated script end with a plain number as its result.
        host->screen->webView()->evaluateJavaScript("window.webkit.messageHandlers." + name +
                                                        ".postMessage(" + body + "); 0",
                                                    [&](const web::WebView::ScriptResult& result) {
                                                        EXPECT_TRUE(result.has_value()) << result.error();
                                                        ran = true;
                                                    });
        ASSERT_TRUE(runUntil([&] { return ran && arrived(); })) << name << " " << body;
    }
};

} // namespace

TEST_F(ScriptBridge, BothScriptsRunInTheMainFrameOnly) {
    const auto& report = *provider->report;
    // Exactly one viewport meta in the main document and none in the iframe shows that both
    // scripts run in the main frame only.
    EXPECT_EQ(report["viewportCount"], 1);
    EXPECT_EQ(report["viewport"],
              "width=device-width, initial-scale=1.0, maximum-scale=1.0, user-scalable=no");
    EXPECT_EQ(report["userSelect"], "none");
    EXPECT_EQ(report["frameViewportCount"], 0);
    EXPECT_EQ(report["frameUserSelect"], "");
}

TEST_F(ScriptBridge, OnlyAnObjectBodyArrivesAsData) {
    post("opened", "{plant: 'fern', amount: 2, tags: ['a', 'b'], pot: null}",
         [&] { return provider->opened.size() == 1; });
    ASSERT_TRUE(provider->opened[0].has_value());
    const auto& data = *provider->opened[0];
    EXPECT_EQ(foundation::Json::parse(std::string(data.begin(), data.end())),
              foundation::Json::parse(R"({"plant":"fern","amount":2,"tags":["a","b"],"pot":null})"));

    // Strings, arrays, numbers, null, booleans and undefined each still reach the handler, but as
    // nullopt, and none of them counts as a configuration failure.
    const char* others[] = {"'fern'", "['fern', 'rose']", "42", "null", "true", "undefined"};
    for (const char* body : others) {
        SCOPED_TRACE(body);
        const auto before = provider->opened.size();
        post("opened", body, [&] { return provider->opened.size() == before + 1; });
        EXPECT_EQ(provider->opened.back(), std::nullopt);
    }
    EXPECT_TRUE(delegate->failures.empty());
}

TEST_F(ScriptBridge, ObjectReachesTheDecodableHandlerAsItsPayload) {
    post("watered", "{plant: 'fern', amount: 2}", [&] { return provider->watered.size() == 1; });
    EXPECT_EQ(provider->watered[0], (Watered{"fern", 2}));

    // A payload that does not decode is reported on standard output and goes no
    // further. Messages arrive in posting order: the next one marks that it was handled.
    testing::internal::CaptureStdout();
    // The arrival check is simply true here; the next post, which arrives in order after this one,
    // confirms that this one was handled.
    post("watered", "{plant: 'fern'}", [] { return true; });
    post("opened", "'marker'", [&] { return provider->opened.size() == 1; });
    const std::string printed = testing::internal::GetCapturedStdout();
    // rfind starting at position 0 tests that the output begins with this prefix.
    EXPECT_EQ(printed.rfind("\"Failed to decode data for message watered: ", 0), 0u) << printed;
    EXPECT_EQ(provider->watered.size(), 1u);
}

TEST_F(ScriptBridge, RegisteredNameWithoutHandlerTellsTheDelegate) {
    post("ghost", "{plant: 'fern'}", [&] { return !delegate->failures.empty(); });
    // Exactly one failure, the handlerNotFound case, for the ghost name.
    EXPECT_EQ(delegate->failures, std::vector{zel::ZelWebViewConfigurationError::handlerNotFound});
}
