/*
 * Tests `zelui::bounceAnimation`, which shrinks a button to 0.9 and scales it back, each half
 * taking the given duration. The first test installs a manual clock and drives the main run loop
 * by hand, so each step can be checked at exact times. The second uses the default clock and only
 * checks that the animation keeps the button alive until it ends.
 */
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/foundation/time/ManualClock.h"
#include "zeluisetter/ButtonSetters.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The transform the button holds during the shrinking half.
const graphics::AffineTransform shrunk = graphics::AffineTransform::scale(0.9, 0.9);

TEST(BounceAnimation, StartsAfterTheCurrentTurnAndCallsTheCompletionOnceAfterTwiceTheDuration) {
    auto clock = foundation::ManualClock::create();
    // Once installed, time moves only through `advance`. It is uninstalled at the end so later
    // tests get the default clock.
    foundation::Clock::install(clock);
    auto button = ui::Button::create();
    int completions = 0;
    zelui::bounceAnimation(*button, 0.1, [&] {
        ++completions;
        EXPECT_EQ(button->transform(), graphics::AffineTransform::identity());
    });
    // Deferred to the main queue: nothing has changed yet.
    EXPECT_EQ(button->transform(), graphics::AffineTransform::identity());

    // Running the queued work starts the first half, and the transform reads as its target,
    // shrunk.
    foundation::RunLoop::main().runPending();
    EXPECT_EQ(button->transform(), shrunk);
    clock->advance(100ms);
    // At 100 ms the first half is over and the return half targets identity.
    EXPECT_EQ(button->transform(), graphics::AffineTransform::identity()) << "the way back has begun";
    clock->advance(99ms);
    EXPECT_EQ(completions, 0);
    clock->advance(1ms);
    // The completion fires at 200 ms, twice the 0.1 s duration.
    EXPECT_EQ(completions, 1) << "both halves of 0.1 s ran";
    clock->advance(1s);
    foundation::RunLoop::main().runPending();
    // Another second and another queue run bring no second call.
    EXPECT_EQ(completions, 1);
    foundation::Clock::install(nullptr);
}

TEST(BounceAnimation, WithoutACompletionJustAnimatesAndKeepsTheButtonAlive) {
    std::weak_ptr<ui::Button> weak;
    bool sawShrunk = false;
    {
        auto button = ui::Button::create();
        weak = button;
        zelui::bounceAnimation(*button, 0.05);
    }
    // The button's own scope has ended, but the animation still holds a strong reference to it.
    ASSERT_FALSE(weak.expired()) << "the bounce holds the button";
    // Runs the main loop for up to 5 s, sampling the transform each time, until the last reference
    // is dropped once the animation ends.
    ASSERT_TRUE(foundation::RunLoop::main().runUntil(
        [&] {
            auto button = weak.lock();
            sawShrunk = sawShrunk || (button && button->transform() == shrunk);
            return weak.expired();
        },
        5s));
    EXPECT_TRUE(sawShrunk);
}

} // namespace
