#include "BrowserTesting.h"
#include "GardenMessages.h"
#include "ScreenHost.h"
#include "TestDisplay.h"
#include "platform/ui/display/Display.h"
#include "platform/ui/window/WindowScene.h"
#include "zelutils/webview/ZelAnyJSMessageHandler.h"
#include "zelutils/webview/ZelDecodableJSMessageHandler.h"
#include "zelutils/webview/ZelJSMessageHandlerRegistry.h"

#include <gtest/gtest.h>

using namespace browser_testing;
using garden::GardenMessage;
using garden::Watered;

namespace {

class WateringProvider : public zel::ZelJSHandlerProvider {
public:
    std::shared_ptr<zel::ZelJSMessageHandlerRegistry> handlers = zel::ZelJSMessageHandlerRegistry::create();
    std::vector<Watered> watered;
    bool ready = false;

    std::shared_ptr<zel::ZelJSMessageHandlerRegistry> registry() const override { return handlers; }
    void setupHandlers() override {
        using Any = zel::ZelAnyJSMessageHandler<GardenMessage>;
        handlers->registerHandler(Any::create(GardenMessage::opened, [this](const auto&) { ready = true; }));
        handlers->registerHandler(zel::ZelDecodableJSMessageHandler<GardenMessage, Watered>::create(
            GardenMessage::watered, [this](const Watered& payload) { watered.push_back(payload); }));
    }
};

// A button over the page's top, which posts to the typed handler when clicked.
const char* buttonPage = R"html(<!doctype html>
<html><head><title>Garden</title></head>
<body style="margin:0">
<button style="position:absolute;left:0;top:0;width:100%;height:240px;font-size:32px"
  onclick="window.webkit.messageHandlers.watered.postMessage({plant: 'fern', amount: 2})">Water the fern</button>
<script>
window.addEventListener('load', function () { window.webkit.messageHandlers.opened.postMessage({}); });
</script>
</body></html>)html";

} // namespace

// On a display the web view screen shows the live page in the app's own
// window; a click from the X server lands on the page's button, whose
// message reaches the typed handler.
TEST(OnScreenPage, AClickOnThePagesButtonReachesItsTypedHandler) {
    auto display = TestDisplay::open();
    ASSERT_TRUE(display) << "no test display (DEWDROP_TEST_DISPLAY_FILE)";
    auto connected = ui::Display::connect();
    ASSERT_TRUE(connected) << connected.error();
    ASSERT_EQ(web::WebView::engineError(), std::nullopt) << web::WebView::engineError()->description();

    auto provider = std::make_shared<WateringProvider>();
    provider->setupHandlers();
    ScreenHost host("Garden", servePage("button.html", buttonPage), provider);
    auto scene = ui::WindowScene::create();
    scene->setTitle("Garden on screen");
    host.window->setWindowScene(scene);
    host.window->makeKeyAndVisible();
    ASSERT_TRUE(host.window->isOnDisplay());
    ASSERT_TRUE(runUntil([&] { return provider->ready; })) << "the page never loaded";
    const auto window = display->waitForWindow("Garden on screen", std::chrono::seconds(10));
    ASSERT_TRUE(window);
    display->settle();

    // The page's view moved into the window: its web content draws there once it has been laid out.
    display->settle(std::chrono::milliseconds(500));
    const auto& page = host.screen->webView();
    const graphics::Rect frame = page->convert(page->bounds(), nullptr);
    display->click(*window, static_cast<int>(frame.midX()), static_cast<int>(frame.minY() + 100));
    ASSERT_TRUE(runUntil([&] { return !provider->watered.empty(); }, std::chrono::seconds(10)))
        << "the click never reached the page";
    display->settle(std::chrono::milliseconds(300));
    ASSERT_EQ(provider->watered.size(), 1u);
    EXPECT_EQ(provider->watered[0], (Watered{"fern", 2}));
}
