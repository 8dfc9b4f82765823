/*
 * Tests the zelutils window helpers: swapping a window's root view controller with and without a
 * transition, and dismissing a window from its scene. Each test builds its own window and checks
 * the state right after the call. The animated case then pumps the main run loop until the
 * completion fires, giving up after five seconds.
 */
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"
#include "zelutils/uikit/WindowNavigation.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace std::chrono_literals;

namespace {

// A screen whose view moves itself when laid out in the new window.
class Moving : public ViewController {
public:
    static std::shared_ptr<Moving> create() { return std::shared_ptr<Moving>(new Moving); }
    // Makes a change to the new root's view while the swap is in progress, so the animated test
    // can check that this change adds no animation of its own.
    void viewWillAppear(bool) override { view()->setAlpha(0.5); }
};

} // namespace

TEST(SwitchRoot, AnimatedRunsATransitionAndItsCompletion) {
    auto window = Window::create(graphics::Rect{0, 0, 320, 480});
    window->setRootViewController(ViewController::create());
    auto next = Moving::create();
    bool completed = false;
    zel::switchRootViewController(*window, next, true, 0.05, AnimationOptions::transitionCrossDissolve,
                                  [&] { completed = true; });
    EXPECT_EQ(window->rootViewController(), next);
    EXPECT_EQ(window->layer()->animationKeys(), std::vector<std::string>{"transition"});
    // The new root's own changes during the swap do not animate.
    EXPECT_TRUE(next->view()->layer()->animationKeys().empty());
    // The helper must leave animations globally enabled after the swap, or every later view change
    // in the process would stop animating.
    EXPECT_TRUE(View::areAnimationsEnabled());
    // The completion waits for the 0.05-second transition, so it cannot have run when the call
    // returns.
    EXPECT_FALSE(completed);
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return completed; }, 5s));
}

TEST(SwitchRoot, NotAnimatedSetsTheRootWithoutCompletion) {
    auto window = Window::create(graphics::Rect{0, 0, 320, 480});
    auto next = ViewController::create();
    bool completed = false;
    zel::switchRootViewController(*window, next, false, 0.3, AnimationOptions::none,
                                  [&] { completed = true; });
    EXPECT_EQ(window->rootViewController(), next);
    // Gives any completion that was queued by mistake a chance to run; the non-animated path must
    // never call it.
    foundation::RunLoop::main().runFor(50ms);
    EXPECT_FALSE(completed);
}

TEST(WindowDismiss, HidesAndDetachesFromTheScene) {
    // Application state is shared by every test, so it is reset on both sides to make the window
    // count start at zero here and leak into no other test.
    Application::shared().reset();
    auto scene = WindowScene::create();
    Application::shared().connect(scene);
    auto window = Window::create(scene);
    // Precondition: creating a window with a connected scene registers it with the application.
    ASSERT_EQ(Application::shared().windows().size(), 1u);
    zel::dismiss(*window);
    EXPECT_TRUE(window->isHidden());
    EXPECT_EQ(window->windowScene(), nullptr);
    EXPECT_TRUE(scene->windows().empty());
    EXPECT_TRUE(Application::shared().windows().empty());
    Application::shared().reset();
}
