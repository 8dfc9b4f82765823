/*
 * Exercises the web view screen end to end inside a real window. Each test builds a ScreenHost,
 * which presents the screen in a navigation controller, then inspects the bar, the close button,
 * the web view and its scripts, or pumps the run loop with runUntil until the page has loaded. The
 * Screen fixture stops every test before its body when the web engine reports an error. Lifetime
 * is checked two ways: through captured standard output, where the screen prints an initialized or
 * deinitialized line naming its class, and through the web content processes listed before and
 * after release.
 */
#include "BrowserTesting.h"
#include "ScreenHost.h"
#include "zelutils/webview/ZelWebViewConstants.h"

#include <csignal>
#include <gtest/gtest.h>

using namespace browser_testing;
using graphics::Color;

namespace {

// A minimal page with an empty head, served to tests that only need some document to load.
const char* quietPage = "<!doctype html><html><head></head><body><p>Watering guide</p></body></html>";

class Screen : public testing::Test {
protected:
    void SetUp() override {
        // An ASSERT in SetUp ends the test before its body runs, and the streamed message is only
        // evaluated when the assertion fails, so engineError() is dereferenced only when it holds
        // a value.
        ASSERT_EQ(web::WebView::engineError(), std::nullopt) << web::WebView::engineError()->description();
    }
};

// True when the content view has exactly four active constraints with a zero constant, the page is
// laid out by constraints rather than its autoresizing mask, and its frame already equals the
// content bounds. Every constraint on the content view is counted, so a fifth zero-constant
// constraint makes the count five and fails the check.
bool pinnedToAllEdges(ui::View& content, ui::View& page) {
    int pinned = 0;
    for (const auto& constraint : content.constraints()) {
        if (constraint->isActive() && constraint->constant() == 0)
            ++pinned;
    }
    return pinned == 4 && !page.translatesAutoresizingMaskIntoConstraints() &&
           page.frame() == content.bounds();
}

} // namespace

TEST_F(Screen, TitleShowsAStyledBarWithTheCloseButtonOnTheLeft) {
    // Capture covers construction only, so the line checked is the one printed when the screen is
    // initialized.
    testing::internal::CaptureStdout();
    ScreenHost host("Watering", servePage("guide.html", quietPage));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("\"initialized: \" \"#ZelWebViewController\"\n"), std::string::npos) << printed;

    const auto& constants = zel::ZelWebViewConstants::shared();
    EXPECT_FALSE(host.navigation->isNavigationBarHidden());
    EXPECT_EQ(host.screen->title(), "Watering");
    const auto& bar = host.navigation->navigationBar();
    EXPECT_FALSE(bar->isTranslucent());
    EXPECT_EQ(bar->standardAppearance().backgroundColor, Color::systemBackground());
    EXPECT_EQ(bar->standardAppearance().titleTextAttributes.font,
              graphics::Font::systemFont(18, graphics::FontWeight::semibold));
    EXPECT_EQ(bar->standardAppearance().titleTextAttributes.foregroundColor, Color::label());

    // The close button is the left item and sends dismissTapped to the screen itself; no right
    // item is set.
    auto close = host.screen->navigationItem()->leftBarButtonItem();
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->image(), constants.closeButtonImage);
    // Checked separately so the dereference below only runs with an image; the PNG comparison ties
    // the constant to the system symbol's pixels.
    ASSERT_TRUE(close->image().has_value());
    EXPECT_EQ(close->image()->pngData(), graphics::Image::systemNamed("multiply")->pngData());
    EXPECT_EQ(close->tintColor(), constants.closeButtonTint);
    EXPECT_EQ(close->target(), host.screen);
    EXPECT_EQ(close->action(), "dismissTapped");
    EXPECT_EQ(host.screen->navigationItem()->rightBarButtonItem(), nullptr);
    // The swipe-back gesture is off, so the close button is the only way out of the screen.
    EXPECT_FALSE(host.navigation->interactivePopGestureRecognizer()->isEnabled());

    const auto& page = host.screen->webView();
    EXPECT_EQ(host.screen->view()->backgroundColor(), Color::systemBackground());
    EXPECT_EQ(page->superview(), host.screen->view());
    // Relies on ScreenHost's layoutIfNeeded, since the frame must already equal the bounds.
    EXPECT_TRUE(pinnedToAllEdges(*host.screen->view(), *page));
    EXPECT_EQ(page->navigationDelegate(), host.screen);
    EXPECT_FALSE(page->scrollView()->showsVerticalScrollIndicator());
    EXPECT_FALSE(page->scrollView()->showsHorizontalScrollIndicator());
    EXPECT_FALSE(page->scrollView()->bounces());

    // The page scripts, in order, as the screen's content controller holds them.
    const auto& scripts = page->configuration().userContentController->userScripts();
    // Exact lengths pin both script sources: any edit to either one changes its size and fails
    // here, while the ScriptBridge tests check what the scripts do.
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_EQ(scripts[0].source.size(), 235u);
    EXPECT_EQ(scripts[1].source.size(), 121u);
    for (const auto& script : scripts) {
        EXPECT_EQ(script.injectionTime, web::UserScript::InjectionTime::atDocumentEnd);
        EXPECT_TRUE(script.forMainFrameOnly);
    }
    // runUntil pumps the run loop until the condition holds or its time runs out; a finished load
    // shows the served address was accepted.
    EXPECT_TRUE(runUntil([&] { return page->url().has_value() && !page->isLoading(); }));
}

TEST_F(Screen, NoTitleHidesTheBarAndAnAddressThatIsNoneLoadsNothing) {
    // A string that does not parse as an address: the screen is built and presented, but nothing
    // is loaded.
    ScreenHost host(std::nullopt, "not an address");
    EXPECT_TRUE(host.navigation->isNavigationBarHidden());
    EXPECT_EQ(host.screen->title(), std::nullopt);
    // The close button is there all the same, on a bar nobody sees.
    EXPECT_NE(host.screen->navigationItem()->leftBarButtonItem(), nullptr);
    // Lets any load the screen scheduled get started before the web view is checked as idle.
    foundation::RunLoop::main().runPending();
    EXPECT_FALSE(host.screen->webView()->isLoading());
    EXPECT_EQ(host.screen->webView()->url(), std::nullopt);
}

TEST_F(Screen, CloseButtonDismissesAnimatedAndTheReleasedScreenEndsItsWebContent) {
    // The processes that already exist, so that later only the processes started for this screen
    // are tracked.
    const auto before = webContentProcesses();
    std::optional<ScreenHost> host;
    host.emplace(
        "Watering",
        servePage(
            "guide.html",
            "<!doctype html><html><body><script>"
            "window.onload = function () { document.title = typeof window.webkit.messageHandlers.ping; };"
            "</script></body></html>"));
    // A script message handler is registered, as a screen with a provider has one.
    host->screen->addMessageHandler({"ping"});
    const auto& page = host->screen->webView();
    ASSERT_TRUE(runUntil([&] { return page->url().has_value() && !page->isLoading(); }));

    // Collected over several polls, because a new process may only show up in a later listing.
    std::set<pid_t> ours;
    ASSERT_TRUE(runUntil([&] {
        for (pid_t pid : webContentProcesses())
            if (!before.contains(pid))
                ours.insert(pid);
        return !ours.empty();
    }));

    auto close = host->screen->navigationItem()->leftBarButtonItem();
    // sendAction fires dismissTapped as a tap would. presentedViewController clears at once, while
    // the dismissal animation is still running.
    ASSERT_TRUE(close->sendAction());
    EXPECT_EQ(host->home->presentedViewController(), nullptr);
    // Animated: the screen's view stays on while it slides away.
    EXPECT_NE(host->navigation->view()->superview(), nullptr);
    EXPECT_FALSE(host->navigation->view()->layer()->animationKeys().empty());
    // The navigation view leaves its superview only when the animation ends; five seconds bounds
    // the wait.
    ASSERT_TRUE(
        runUntil([&] { return host->navigation->view()->superview() == nullptr; }, std::chrono::seconds(5)));

    // A weak pointer observes the screen without keeping it alive through host.reset().
    std::weak_ptr<zel::ZelWebViewController> screen = host->screen;
    testing::internal::CaptureStdout();
    // Destroying the host drops the last strong references, so the deinitialized line is printed
    // inside the capture.
    host.reset();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(screen.expired());
    // An exact match, so an extra line or a different class name fails.
    EXPECT_EQ(printed, "deinitialized:  #ZelWebViewController\n");

    // Every process first seen for this screen must drop out of the listing once the screen is
    // released.
    EXPECT_TRUE(runUntil([&] {
        const auto running = webContentProcesses();
        for (pid_t pid : ours)
            if (running.contains(pid))
                return false;
        return true;
    })) << "the screen's web content process is still running";
}

namespace {

// A subclass with no code of its own, made through the base's adopt helper, used to show that the
// deinitialized line names the dynamic class.
class GardenScreen : public zel::ZelWebViewController {
public:
    static std::shared_ptr<GardenScreen> create() { return adopt(new GardenScreen); }
};

} // namespace

TEST_F(Screen, AScreenReleasedBeforeItsViewLoadedNamesItsOwnClass) {
    // Never presented, so its view is never loaded before release.
    auto screen = GardenScreen::create();
    testing::internal::CaptureStdout();
    screen.reset();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "deinitialized:  #GardenScreen\n");
}

// The snapshot is the page as laid out in the screen's web view: its size,
// upright, with its colours in their channels.
TEST_F(Screen, SnapshotShowsThePageAtTheWebViewsSize) {
    // A red strip 20 pixels high, fixed at the top over a blue body with no margin.
    ScreenHost host("Snapshot",
                    servePage("colours.html", "<!doctype html><html><body style=\"margin:0;"
                                              "background:#0080ff\"><div style=\"position:fixed;"
                                              "top:0;left:0;right:0;height:20px;background:#ff0000"
                                              "\"></div></body></html>"));
    const auto& page = host.screen->webView();
    ASSERT_TRUE(runUntil([&] { return page->url().has_value() && !page->isLoading(); }));
    std::optional<std::expected<graphics::Image, std::string>> snapshot;
    page->takeSnapshot(
        [&](std::expected<graphics::Image, std::string> image) { snapshot = std::move(image); });
    ASSERT_TRUE(runUntil([&] { return snapshot.has_value(); }));
    ASSERT_TRUE(snapshot->has_value()) << snapshot->error();

    const auto& image = **snapshot;
    const auto size = page->bounds().size;
    // The pixel size must equal the bounds in points, rounded, so the snapshot is at scale 1: a
    // width of 390 points must give 390 pixels.
    EXPECT_EQ(image.pixelWidth(), static_cast<int>(std::lround(size.width)));
    EXPECT_EQ(image.pixelHeight(), static_cast<int>(std::lround(size.height)));
    // Two colours match when each colour channel is within 0.02 and alpha is equal, which absorbs
    // rounding such as 128/255 ≈ 0.502.
    const auto near = [](std::optional<Color> pixel, Color expected) {
        if (!pixel)
            return false;
        const auto [red, green, blue, alpha] = pixel->components();
        const auto [wantedRed, wantedGreen, wantedBlue, wantedAlpha] = expected.components();
        return std::abs(red - wantedRed) < 0.02 && std::abs(green - wantedGreen) < 0.02 &&
               std::abs(blue - wantedBlue) < 0.02 && alpha == wantedAlpha;
    };
    // Row 5 lies inside the 20-pixel red strip, while the middle and bottom-right pixels lie in
    // the blue body; red at the top also shows the image is upright.
    EXPECT_TRUE(near(image.pixelColor(image.pixelWidth() / 2, 5), Color(1, 0, 0)));
    EXPECT_TRUE(
        near(image.pixelColor(image.pixelWidth() / 2, image.pixelHeight() / 2), Color(0, 128 / 255.0, 1)));
    EXPECT_TRUE(
        near(image.pixelColor(image.pixelWidth() - 1, image.pixelHeight() - 1), Color(0, 128 / 255.0, 1)));
}
