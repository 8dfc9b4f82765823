/*
 * Tests the zel view-animation helpers against a manual clock. Each test calls a helper, then
 * reads the animation back from the view's layer by its key and checks the animation's parameters,
 * its presentation values, or the view's model state after the clock has moved. The fixture
 * installs a ManualClock before each test and removes it afterwards. Media time therefore moves
 * only through m_clock->advance or advanceUntil, and advanceUntil also drains the main run loop so
 * completion handlers can run.
 */
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/foundation/time/ManualClock.h"
#include "platform/ui/animation/BasicAnimation.h"
#include "platform/ui/animation/KeyframeAnimation.h"
#include "platform/ui/animation/SpringAnimation.h"
#include "zelutils/uikit/view/ViewAnimations.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using graphics::AffineTransform;
using graphics::Point;
using namespace std::chrono_literals;

namespace {

// Media time stands still unless a test moves it.
class ViewAnimations : public testing::Test {
protected:
    // Every layer in the test reads time from this clock. That is why m_now repeats the 100 s
    // passed to ManualClock::create, and presentation times below are written as offsets from it.
    void SetUp() override { foundation::Clock::install(m_clock); }
    // Uninstalling keeps this clock away from later tests, such as the plain TEST at the end,
    // which has no fixture.
    void TearDown() override { foundation::Clock::install(nullptr); }

    // Moves the clock a millisecond at a time until `done` holds, at most `limit`.
    bool advanceUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 5s) {
        // `done` is checked before each step, so a condition that already holds returns true
        // without moving time. The 5 s default allows up to 5000 one-millisecond steps.
        for (auto passed = 0ms; !done(); passed += 1ms) {
            if (passed >= limit)
                return false;
            m_clock->advance(1ms);
            // Completion work queued by a finished animation, such as setting isHidden, runs only
            // when the main run loop is drained.
            foundation::RunLoop::main().runPending();
        }
        return true;
    }

    static constexpr double m_now = 100;
    std::shared_ptr<foundation::ManualClock> m_clock = foundation::ManualClock::create({}, 100s);
};

// Gives null both when no animation has this key and when the animation is of another class, which
// is why callers ASSERT_NE before dereferencing.
template <class T> std::shared_ptr<const T> animationOf(const ui::View& view, std::string_view key) {
    return std::dynamic_pointer_cast<const T>(view.layer()->animation(key));
}

// std::get throws std::bad_variant_access if the value does not hold a double, which fails the
// test instead of reading a wrong type.
double valueOf(const ui::AnimationValue& value) {
    return std::get<double>(value);
}

} // namespace

TEST_F(ViewAnimations, SlideGoesEitherSideOfTheCentreAndIsRemovedAfterItsRepeats) {
    auto view = ui::View::create({50, 25, 100, 50});
    // The view's centre x is 100 and the distance is 10, so the slide runs from 90 to 110. It
    // lasts 0.2 s per leg and repeats 3 times.
    zel::animateView(*view, {100, 50}, 10, 0.2, 3);
    auto slide = animationOf<ui::BasicAnimation>(*view, "position");
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->keyPath, "position");
    EXPECT_EQ(std::get<Point>(*slide->fromValue), (Point{90, 50}));
    EXPECT_EQ(std::get<Point>(*slide->toValue), (Point{110, 50}));
    EXPECT_EQ(slide->duration, 0.2);
    EXPECT_EQ(slide->repeatCount, 3);
    EXPECT_TRUE(slide->autoreverses);
    EXPECT_TRUE(slide->isRemovedOnCompletion);

    auto x = [&](double t) {
        return std::get<Point>(*view->layer()->presentationValue("position", m_now + t)).x;
    };
    // With autoreverses, one cycle is 0.2 s out and 0.2 s back, so x reaches 110 at 0.2 and 90 at
    // 0.4. At 1.0, after 2.5 cycles, it is at 110 again. The active time is 3 × 0.4 = 1.2 s, so at
    // 1.3 the model value 100 shows.
    EXPECT_NEAR(x(0.2), 110, 1e-6);
    EXPECT_NEAR(x(0.4), 90, 1e-6);
    EXPECT_NEAR(x(1.0), 110, 1e-6); // three cycles of 0.4 s
    EXPECT_EQ(x(1.3), 100) << "back at the model position once the repeats are done";
    // 1300 ms passes the 1.2 s active duration, so isRemovedOnCompletion drops the animation from
    // the layer.
    m_clock->advance(1300ms);
    EXPECT_EQ(view->layer()->animation("position"), nullptr);
}

TEST_F(ViewAnimations, LayerAnimationsCarryTheirExactParameters) {
    auto view = ui::View::create({0, 0, 60, 60});

    zel::applyPulsatingAnimation(*view, 1, 4, graphics::Color::red());
    // Both calls use the key "pulseAnimation". The second call's 2 and 6 become fromValue and
    // toValue, while the duration stays at 1.
    zel::applyPulsatingAnimation(*view, 2, 6, graphics::Color::blue());
    EXPECT_EQ(view->layer()->animationKeys(), std::vector<std::string>{"pulseAnimation"})
        << "replaced, not added";
    auto pulse = animationOf<ui::BasicAnimation>(*view, "pulseAnimation");
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->keyPath, "borderWidth");
    EXPECT_EQ(valueOf(*pulse->fromValue), 2);
    EXPECT_EQ(valueOf(*pulse->toValue), 6);
    EXPECT_EQ(pulse->duration, 1);
    EXPECT_EQ(pulse->timingFunction, ui::MediaTimingFunction(ui::MediaTimingFunction::Name::easeInEaseOut));
    EXPECT_TRUE(pulse->autoreverses);
    // The basic pulse repeats float max times while the spring at 102 repeats infinity times, and
    // each test checks its own exact value.
    EXPECT_EQ(pulse->repeatCount, std::numeric_limits<float>::max());
    zel::removePulsatingAnimation(*view, "pulseAnimation");
    EXPECT_TRUE(view->layer()->animationKeys().empty());
    // Removing the animation leaves the border colour from the last call, blue.
    EXPECT_EQ(view->layer()->borderColor(), graphics::Color::blue()) << "the border colour stays";

    zel::pulsate(*view, 0.8, 1, 1.2, "pulse");
    auto spring = animationOf<ui::SpringAnimation>(*view, "pulse");
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->keyPath, "transform.scale");
    EXPECT_EQ(spring->duration, 0.8);
    EXPECT_EQ(valueOf(*spring->fromValue), 1);
    EXPECT_EQ(valueOf(*spring->toValue), 1.2);
    EXPECT_TRUE(spring->autoreverses);
    EXPECT_EQ(spring->repeatCount, std::numeric_limits<float>::infinity());
    EXPECT_EQ(spring->initialVelocity, 0.5);
    EXPECT_EQ(spring->damping, 1.0);
    EXPECT_EQ(spring->mass, 1);
    EXPECT_EQ(spring->stiffness, 100);
    // Removal goes by key, so only the keyed spring added at 94 is removed here.
    zel::removePulsatingAnimation(*view, "pulse");
    EXPECT_FALSE(view->layer()->hasAnimations());

    // Without a key the pulse is on the layer under no key.
    zel::pulsate(*view, 0.8, 1, 1.2, std::nullopt);
    EXPECT_TRUE(view->layer()->animationKeys().empty());
    EXPECT_TRUE(view->layer()->hasAnimations());
}

// Each case gives a count, a total duration and the expected repeatCount and per-shake duration.
// For example, 4 over 0.4 s gives 0.1 s each, and 2.5 over 1.0 s gives 0.4 s each. Zero, negative
// and NaN counts all give repeatCount 0 with the whole duration, so activeDuration stays finite.
TEST_F(ViewAnimations, ShakeSplitsTheDurationOverTheCountWithADefinedResultForZero) {
    struct Case {
        float count;
        double duration;
        float repeatCount;
        double perShake;
    };
    const Case cases[] = {
        {4, 0.4, 4, 0.1},  {2.5f, 1.0, 2.5f, 0.4},
        {0, 0.4, 0, 0.4}, // not divided by zero: one shake over the whole time
        {-3, 0.4, 0, 0.4}, {std::numeric_limits<float>::quiet_NaN(), 0.4, 0, 0.4},
    };
    for (const auto& c : cases) {
        auto view = ui::View::create({0, 0, 60, 60});
        zel::shake(*view, c.count, c.duration, 8);
        auto shake = animationOf<ui::KeyframeAnimation>(*view, "shake");
        ASSERT_NE(shake, nullptr);
        EXPECT_EQ(shake->keyPath, "transform.translation.x");
        EXPECT_EQ(shake->repeatCount, c.repeatCount) << c.count;
        EXPECT_NEAR(shake->duration, c.perShake, 1e-9) << c.count;
        EXPECT_TRUE(std::isfinite(shake->activeDuration())) << c.count;
        EXPECT_TRUE(shake->autoreverses);
        EXPECT_EQ(shake->timingFunction, ui::MediaTimingFunction(ui::MediaTimingFunction::Name::linear));
        // The two keyframes are +8 and −8, the amplitude passed as the last argument of shake.
        ASSERT_EQ(shake->values.size(), 2u);
        EXPECT_EQ(valueOf(shake->values[0]), 8);
        EXPECT_EQ(valueOf(shake->values[1]), -8);
    }
}

TEST_F(ViewAnimations, ShowingAHiddenViewStartsAtZeroAlphaAndFadesIn) {
    auto view = ui::View::create({0, 0, 10, 10});
    view->setAlpha(0.6);
    // Hiding without animation leaves alpha at 0.6 and adds no animation.
    zel::setIsHidden(*view, true, false);
    EXPECT_TRUE(view->isHidden());
    EXPECT_FLOAT_EQ(view->alpha(), 0.6) << "not animated: alpha untouched";
    EXPECT_FALSE(view->layer()->hasAnimations());

    // An animated show sets the model alpha to 1, not back to the earlier 0.6, and fades in from 0
    // over 0.25 s.
    zel::setIsHidden(*view, false, true);
    EXPECT_FALSE(view->isHidden());
    auto fade = animationOf<ui::BasicAnimation>(*view, "opacity");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->duration, 0.25);
    EXPECT_NEAR(valueOf(*fade->fromValue), 0, 1e-6);
    EXPECT_EQ(view->alpha(), 1);
}

TEST_F(ViewAnimations, HidingSetsTheFlagOnlyWhenTheFadeCompletes) {
    auto view = ui::View::create({0, 0, 10, 10});
    // The model alpha drops to 0 at once, but isHidden is set only when the fade completes, so it
    // must be waited for.
    zel::setIsHidden(*view, true, true);
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(view->alpha(), 0);
    ASSERT_TRUE(advanceUntil([&] { return view->isHidden(); }));

    // Hiding a hidden view fades to 0 and leaves it hidden.
    zel::setIsHidden(*view, true, true);
    EXPECT_TRUE(view->isHidden());
}

TEST_F(ViewAnimations, HideWithTransitionFadesOutWithEaseOutThenHides) {
    auto view = ui::View::create({0, 0, 10, 10});
    // At 0.05 s the fade takes about 50 steps of advanceUntil.
    zel::hideWithTransition(*view, 0.05);
    auto fade = animationOf<ui::BasicAnimation>(*view, "opacity");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->duration, 0.05);
    EXPECT_EQ(fade->timingFunction, ui::MediaTimingFunction(ui::MediaTimingFunction::Name::easeOut));
    EXPECT_EQ(view->layer()->animation("transition"), nullptr) << "no transition style";
    EXPECT_FALSE(view->isHidden());
    ASSERT_TRUE(advanceUntil([&] { return view->isHidden(); }));
}

TEST_F(ViewAnimations, FadeInGrowsFromOnePercentWithACriticallyDampedSpring) {
    auto view = ui::View::create({0, 0, 10, 10});
    view->setAlpha(0.4);
    // fadeIn leaves the model transform at identity and the alpha at 0.4. Only the spring
    // animates, starting from a scale of 0.01.
    zel::fadeIn(*view, 0.3);
    EXPECT_EQ(view->transform(), AffineTransform::identity());
    EXPECT_FLOAT_EQ(view->alpha(), 0.4);
    auto grow = animationOf<ui::SpringAnimation>(*view, "transform");
    ASSERT_NE(grow, nullptr);
    EXPECT_EQ(std::get<AffineTransform>(*grow->fromValue), AffineTransform::scale(0.01, 0.01));
    // Sampled at m_now, the animation's start, the shown scale is the fromValue 0.01.
    auto shown = std::get<AffineTransform>(*view->layer()->presentationValue("transform", m_now));
    EXPECT_NEAR(shown.a, 0.01, 1e-9);
}

TEST_F(ViewAnimations, ScaleAnimationShrinksThenReturnsInThatOrder) {
    auto view = ui::View::create({0, 0, 10, 10});
    // The model transform becomes the 0.95 scale at once, with a shrink of 0.05 s.
    zel::scaleAnimation(*view, 0.05);
    EXPECT_EQ(view->transform(), AffineTransform::scale(0.95, 0.95));
    auto shrink = animationOf<ui::BasicAnimation>(*view, "transform");
    ASSERT_NE(shrink, nullptr);
    EXPECT_EQ(shrink->duration, 0.05);
    // The way back starts only when the shrink completes.
    ASSERT_TRUE(advanceUntil([&] { return view->transform() == AffineTransform::identity(); }));
    // After completion, a second animation under the same key replaces the shrink, heading back to
    // identity with the same duration.
    auto back = animationOf<ui::BasicAnimation>(*view, "transform");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::get<AffineTransform>(*back->toValue), AffineTransform::identity());
    EXPECT_EQ(back->duration, 0.05);
}

// A plain TEST with no clock: push configures the transition in place and returns the same object.
TEST(TransitionPush, ConfiguresAndReturnsTheSameTransition) {
    auto transition = ui::Transition::create();
    ui::Transition& pushed = zel::push(*transition);
    EXPECT_EQ(&pushed, transition.get());
    EXPECT_EQ(pushed.duration, 0.35);
    EXPECT_EQ(pushed.type, ui::Transition::Type::push);
    EXPECT_EQ(pushed.subtype, ui::Transition::Subtype::fromRight);
}
