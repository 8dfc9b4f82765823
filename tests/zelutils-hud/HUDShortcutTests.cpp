/*
 * Drives the HUD shortcut functions inside the fixture's scene and manual clock. The checks cover
 * the house style they impose, where the HUD may appear, and when it leaves. setCallerStyle first
 * sets a different style, so hasHouseStyle passes only if a shortcut overwrote it. isShown and
 * isHidden read the HUD's alpha together with whether its toolbar exists. Styling happens during
 * the call, while showing and dismissing wait for drain to run the main queue; that is why each
 * test checks on both sides of drain.
 */
#include "HUDFixture.h"
#include "platform/ui/view/ActivityIndicatorView.h"
#include "zelutils/hud/HUDShortcuts.h"

#include <thread>

using namespace std::chrono_literals;
using zel::ProgressHUD;

namespace {

class HUDShortcuts : public HUDFixture {
protected:
    // Settings a caller might have made, which the house style overwrites.
    static void setCallerStyle() {
        ProgressHUD::setColorHUD(graphics::Color::systemRed());
        ProgressHUD::setColorAnimation(graphics::Color::systemBlue());
        ProgressHUD::setAnimationType(zel::AnimationType::circleSpinFade);
        ProgressHUD::setColorBackground(graphics::Color(0, 0, 0, 0.5));
        ProgressHUD::setFontStatus(graphics::Font::systemFont(30));
    }
    static bool hasHouseStyle() {
        return ProgressHUD::colorHUD() == graphics::Color::systemGray6() &&
               ProgressHUD::colorAnimation() == graphics::Color::systemGray() &&
               ProgressHUD::animationType() == zel::AnimationType::systemActivityIndicator &&
               ProgressHUD::colorBackground() == graphics::Color::clear() &&
               ProgressHUD::fontStatus().pointSize() == 14 &&
               ProgressHUD::fontStatus().weight() == graphics::FontWeight::regular;
    }
    // Both signs must agree; a HUD at full alpha without a toolbar counts as neither shown nor
    // hidden.
    static bool isShown() { return hud().alpha() == 1 && hud().toolbarHUD(); }
    static bool isHidden() { return hud().alpha() == 0 && !hud().toolbarHUD(); }
};

} // namespace

TEST_F(HUDShortcuts, ShowHUDAppliesTheHouseStyleAndBlocksTouches) {
    setCallerStyle();
    // The style is set within this call, before drain; the HUD itself appears only after drain.
    zel::Utils::showHUD("Loading");
    EXPECT_TRUE(hasHouseStyle());
    drain();
    ASSERT_TRUE(isShown());
    EXPECT_EQ(hud().labelStatus()->text(), "Loading");
    // An interactive but clear background view takes the touches meant for the screen underneath
    // without darkening it.
    EXPECT_TRUE(hud().viewBackground()->isUserInteractionEnabled());
    EXPECT_EQ(hud().viewBackground()->backgroundColor(), graphics::Color::clear());
    EXPECT_EQ(hud().toolbarHUD()->backgroundColor(), graphics::Color::systemGray6());
    auto indicator =
        std::dynamic_pointer_cast<ui::ActivityIndicatorView>(hud().viewAnimation()->subviews().at(0));
    ASSERT_TRUE(indicator);
    EXPECT_EQ(indicator->color(), graphics::Color::systemGray());
    // No timer is pending, so this HUD stays until something dismisses it.
    EXPECT_FALSE(hud().hasPendingTimer());
}

TEST_F(HUDShortcuts, NowhereToShowMeansNothingHappens) {
    // Removes the fixture's scene and key window, so each shortcut has nowhere to show.
    ui::Application::shared().reset(); // no scene, no key window, no top-most screen
    setCallerStyle();
    zel::Utils::showHUD("Loading");
    zel::Utils::showHudOnWindow("Loading");
    zel::Utils::showHUDOnlyText("Loading", 2);
    // The red set by setCallerStyle survives, so the style is not applied either when there is
    // nowhere to show.
    EXPECT_EQ(ProgressHUD::colorHUD(), graphics::Color::systemRed()); // style untouched too
    drain();
    advance(3s);
    EXPECT_TRUE(isHidden());
    // No pending clock work: the text-only call did not even schedule its removal.
    EXPECT_EQ(clock->pendingCount(), 0u);
}

TEST_F(HUDShortcuts, ShowHudOnWindowNeedsAKeyWindow) {
    // A second window is made key, and the HUD still shows.
    auto other = ui::Window::create(scene);
    other->makeKey(); // some window of the application is key, not necessarily the first
    setCallerStyle();
    zel::Utils::showHudOnWindow("On window");
    EXPECT_TRUE(hasHouseStyle());
    drain();
    EXPECT_TRUE(isShown());
    EXPECT_EQ(hud().labelStatus()->text(), "On window");
}

TEST_F(HUDShortcuts, OnlyTextIsRemovedWithoutFadeAfterItsSeconds) {
    zel::Utils::showHUDOnlyText("Copied", 2);
    drain();
    ASSERT_TRUE(isShown());
    // Still shown 1 ms before the two seconds are up; at exactly two seconds it is hidden at once.
    advance(1999ms);
    EXPECT_TRUE(isShown());
    advance(1ms);
    EXPECT_TRUE(isHidden()); // at once: no 0.15 s fade-out to wait for
}

TEST_F(HUDShortcuts, ControllerShowFromAnotherThreadStylesAtOnceAndShowsOnTheMainQueue) {
    auto controller = window->rootViewController();
    setCallerStyle();
    // Calls from another thread and joins it, so the call has fully returned before the checks
    // run.
    std::thread caller([&] { zel::showHUD(*controller, "Syncing", false); });
    caller.join();
    // The style is already in place but the HUD is hidden: showing was only queued on the main
    // queue.
    EXPECT_TRUE(hasHouseStyle()); // applied on the calling thread
    EXPECT_TRUE(isHidden());
    drain();
    EXPECT_TRUE(isShown());
    EXPECT_EQ(hud().labelStatus()->text(), "Syncing");
}

TEST_F(HUDShortcuts, ControllerDismissRunsAfterTheShowWithOrWithoutFade) {
    auto controller = window->rootViewController();
    // Show and dismiss are both queued; drain runs them in order, so the HUD appears and is
    // removed in one pass.
    zel::showHUD(*controller, "Saving", true);
    zel::dismissHUD(*controller, false);
    EXPECT_TRUE(isHidden()); // both deferred
    drain();
    EXPECT_TRUE(isHidden()); // shown, then removed without fade

    zel::showHUD(*controller, "Saving", true);
    drain();
    // Even with the HUD already visible, the dismiss is queued and takes effect only at the next
    // drain.
    zel::dismissHUD(*controller, false);
    EXPECT_TRUE(isShown());
    drain();
    EXPECT_TRUE(isHidden());

    zel::showHUD(*controller, "Saving", true);
    zel::dismissHUD(*controller, true);
    drain();
    EXPECT_TRUE(isShown()); // fading out
    // While fading, the toolbar's alpha is already 0 but the HUD still counts as shown; after 150
    // ms of clock time it is hidden.
    EXPECT_EQ(hud().toolbarHUD()->alpha(), 0);
    advance(150ms);
    EXPECT_TRUE(isHidden());
}
