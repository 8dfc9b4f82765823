/*
 * Tests block-based view animation, mostly against a manual clock installed for the test. The
 * model value changes at once, and the layer gets animations whose presentation values are read at
 * explicit media times. The completion arrives later through the main run loop. Each test that
 * installs a clock uninstalls it at the end so later code uses real time. Disabled animations,
 * empty blocks, performWithoutAnimation and spring timing are covered too.
 */
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/foundation/time/ManualClock.h"
#include "platform/ui/animation/BasicAnimation.h"
#include "platform/ui/view/View.h"

#include <gtest/gtest.h>

using namespace ui;
using namespace std::chrono_literals;

namespace {

bool runUntil(const std::function<bool()>& done) {
    // Runs the main loop until done holds, giving up after five seconds, and reports whether done
    // was reached.
    return foundation::RunLoop::main().runUntil(done, 5s);
}

} // namespace

TEST(ViewAnimation, CompletionComesThroughTheRunLoopAfterTheDuration) {
    auto clock = foundation::ManualClock::create();
    foundation::Clock::install(clock);
    auto view = View::create({0, 0, 100, 100});
    std::optional<bool> finished;
    View::animate(
        0.1, [&] { view->setAlpha(0); }, [&](bool done) { finished = done; });
    // The model changes at once; the completion never runs inside animate().
    EXPECT_DOUBLE_EQ(view->alpha(), 0);
    EXPECT_FALSE(finished);
    // 99 ms is short of the 0.1 s duration, so running pending work does not yet deliver the
    // completion.
    clock->advance(99ms);
    foundation::RunLoop::main().runPending();
    EXPECT_FALSE(finished);
    // The extra millisecond reaches exactly 0.1 s, and the completion reports true for an
    // animation that finished.
    clock->advance(1ms);
    foundation::RunLoop::main().runPending();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(*finished);
    foundation::Clock::install(nullptr);
}

TEST(ViewAnimation, ChangesAnimateFromWhatIsShownToTheNewValue) {
    // Mirrors the clock's start at 50 s so presentation times can be given directly.
    double now = 50;
    auto clock = foundation::ManualClock::create({}, 50s);
    foundation::Clock::install(clock);
    auto view = View::create({0, 0, 100, 40});
    View::animate(1.0, 0, AnimationOptions::curveLinear, [&] {
        view->setCenter({150, 20});
        view->setAlpha(0.5);
    });
    const auto& layer = *view->layer();
    // Linear curve at the halfway point: the center x moves from 50 to 150, giving 100, and
    // opacity moves from 1 to 0.5, giving 0.75.
    EXPECT_NEAR(std::get<graphics::Point>(*layer.presentationValue("position", now + 0.5)).x, 100, 1e-9);
    EXPECT_NEAR(std::get<double>(*layer.presentationValue("opacity", now + 0.5)), 0.75, 1e-6);
    // Past the 1 s duration, the presentation value holds the target.
    EXPECT_NEAR(std::get<graphics::Point>(*layer.presentationValue("position", now + 2)).x, 150, 1e-9);

    // A delay shows the old value until the animation starts.
    clock->advance(2s);
    // Keeps now in step with the clock advanced above.
    now += 2;
    View::animate(1.0, 0.5, AnimationOptions::none, [&] { view->setAlpha(1); });
    // 0.25 s after the call lies inside the 0.5 s delay, so opacity still shows 0.5, its value
    // before this animation.
    EXPECT_NEAR(std::get<double>(*layer.presentationValue("opacity", now + 0.25)), 0.5, 1e-6);
    foundation::Clock::install(nullptr);
}

TEST(ViewAnimation, SwitchedOffOrWithoutChangesTheCompletionStillRunsOnTheNextTurn) {
    auto view = View::create({0, 0, 10, 10});
    int completions = 0;
    // With animations switched off, the change applies without adding an animation, yet the
    // completion is still queued.
    View::setAnimationsEnabled(false);
    View::animate(
        10, [&] { view->setAlpha(0.2); }, [&](bool) { ++completions; });
    View::setAnimationsEnabled(true);
    EXPECT_TRUE(view->layer()->animationKeys().empty());
    // An empty animations block adds nothing but still gets a completion.
    View::animate(
        10, [] {}, [&](bool) { ++completions; });
    // Neither completion runs inside animate; both come on a later run-loop turn.
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(runUntil([&] { return completions == 2; }));
}

TEST(ViewAnimation, PerformWithoutAnimationRestoresTheSwitch) {
    auto view = View::create({0, 0, 10, 10});
    View::animate(1, [&] {
        // The alpha change inside performWithoutAnimation adds no animation, while the transform
        // set after it is animated.
        View::performWithoutAnimation([&] { view->setAlpha(0.3); });
        view->setTransform(graphics::AffineTransform::scale(2, 2));
    });
    EXPECT_EQ(view->layer()->animationKeys(), std::vector<std::string>{"transform"});
    EXPECT_TRUE(View::areAnimationsEnabled());
}

TEST(ViewAnimation, SpringBlockAnimationSettlesOnTheTarget) {
    const double now = 10;
    foundation::Clock::install(foundation::ManualClock::create({}, 10s));
    auto view = View::create({0, 0, 10, 10});
    view->setTransform(graphics::AffineTransform::scale(0.01, 0.01));
    // With damping 1.0, as the loop below relies on, the scale should climb from 0.01 toward 1
    // without passing it.
    View::animate(0.5, 0, 1.0, 0, AnimationOptions::none,
                  [&] { view->setTransform(graphics::AffineTransform::identity()); });
    double previous = 0;
    // Samples every 0.05 s up to the duration; each sample must be no lower than the last and
    // never above 1.
    for (double t = 0.05; t < 0.5; t += 0.05) {
        double scale = std::get<double>(*view->layer()->presentationValue("transform.scale", now + t));
        EXPECT_GE(scale, previous - 1e-9); // damping ratio 1: no overshoot
        EXPECT_LE(scale, 1 + 1e-9);
        previous = scale;
    }
    // The last sample, near the end of the duration, is within 1% of the target.
    EXPECT_NEAR(previous, 1, 0.01);
    foundation::Clock::install(nullptr);
}
