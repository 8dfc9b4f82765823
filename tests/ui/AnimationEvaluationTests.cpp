/*
 * Tests how layers compute presentation values from animations at a chosen media time: keyframe
 * timing and paths, repetition, autoreverse and fill modes of basic animations, groups, springs
 * and removal on completion. The fixture installs a manual clock standing at 100 s as the
 * process-wide clock and removes it afterwards, so now is 100 and an animation with no begin time
 * is evaluated from there. number reads a value at an explicit time, so most tests sample times
 * directly; only the last one advances the clock.
 */
#include "platform/foundation/time/ManualClock.h"
#include "platform/ui/animation/AnimationGroup.h"
#include "platform/ui/animation/BasicAnimation.h"
#include "platform/ui/animation/KeyframeAnimation.h"
#include "platform/ui/animation/SpringAnimation.h"
#include "platform/ui/layer/ShapeLayer.h"

#include <gtest/gtest.h>
#include <numbers>

using namespace ui;
using namespace std::chrono_literals;
using graphics::Point;

namespace {

// Media time stands still at 100 s unless a test advances the clock.
class AnimationEvaluation : public ::testing::Test {
protected:
    void SetUp() override { foundation::Clock::install(clock); }
    void TearDown() override { foundation::Clock::install(nullptr); }

    // The key path must yield a double at that time; std::get on another alternative throws.
    double number(const Layer& layer, std::string_view keyPath, double time) {
        return std::get<double>(*layer.presentationValue(keyPath, time));
    }

    static constexpr double now = 100;
    // Starts at 100 s to match now.
    std::shared_ptr<foundation::ManualClock> clock = foundation::ManualClock::create({}, 100s);
};

} // namespace

// keyTimes split the one second into two half-second segments, each eased by its own copy of the
// curve.
TEST_F(AnimationEvaluation, KeyframeValueAtATimeFollowsKeyTimesAndSegmentCurves) {
    auto layer = Layer::create();
    auto scale = KeyframeAnimation::create("transform.scale");
    scale->values = {1.0, 0.3, 1.0};
    scale->keyTimes = {0, 0.5, 1};
    MediaTimingFunction curve(0.2f, 0.68f, 0.18f, 1.08f);
    scale->timingFunctions = {curve, curve};
    scale->duration = 1;
    scale->beginTime = now - 0.36; // a phase, as a row of dots uses
    layer->addAnimation(*scale, "animation");

    // 0.25 s into the animation: half-way through the first segment.
    const double expected = 1 + (0.3 - 1) * curve.evaluate(0.5);
    // 0.25 s in is 0.25 / 0.5 = 0.5 of the first segment, so the value is 1 + (0.3 - 1) times the
    // curve at 0.5.
    EXPECT_NEAR(number(*layer, "transform.scale", now - 0.36 + 0.25), expected, 1e-9);
    EXPECT_NEAR(number(*layer, "transform.scale", now - 0.36 + 0.5), 0.3, 1e-9);
    // The value is written into the transform: a uniform scale about the anchor.
    auto transform = std::get<graphics::AffineTransform>(*layer->presentationValue("transform", now + 0.14));
    EXPECT_NEAR(transform.a, 0.3, 1e-9);
    EXPECT_NEAR(transform.d, 0.3, 1e-9);
    // Removed on completion: once it has ended the model value shows again.
    EXPECT_DOUBLE_EQ(number(*layer, "transform.scale", now + 5), 1.0);
}

// The last key time is 0.7 of the duration: at 0.35 s the value is half-way, 0.1 + 0.9 × 0.5 =
// 0.55, and from 0.7 s to the end it stays 1.0.
TEST_F(AnimationEvaluation, KeyframeHoldsItsLastValueAfterTheLastKeyTime) {
    auto layer = Layer::create();
    auto scale = KeyframeAnimation::create("transform.scale");
    scale->values = {0.1, 1.0};
    scale->keyTimes = {0, 0.7};
    scale->duration = 1;
    layer->addAnimation(*scale, "animation");
    EXPECT_NEAR(number(*layer, "transform.scale", now + 0.35), 0.55, 1e-9);
    EXPECT_NEAR(number(*layer, "transform.scale", now + 0.9), 1.0, 1e-9);
}

// Each case animates position.x from 0 to 1 in one second on a layer whose model value is 5, so 5
// means no animation applies. A repeat count of 3 at 1.25 s is 0.25 into the second run; with
// autoreverse, 1.25 s is on the way back, 1 - 0.25 = 0.75; two reversing runs end back at 0; a
// count of 1.5 ends half-way through the second run, at 0.5.
TEST_F(AnimationEvaluation, RepeatAutoreverseAndFillModes) {
    struct Case {
        const char* name;
        float repeatCount;
        bool autoreverses;
        FillMode fill;
        bool removed;
        double at; // seconds after the begin time
        double expected;
    };
    const Case cases[] = {
        {"before the start, not filled backwards", 0, false, FillMode::removed, true, -0.5, 5},
        {"before the start, filled backwards", 0, false, FillMode::backwards, true, -0.5, 0},
        {"mid-way", 0, false, FillMode::removed, true, 0.5, 0.5},
        {"second repetition", 3, false, FillMode::removed, true, 1.25, 0.25},
        {"on the way back", 0, true, FillMode::removed, true, 1.25, 0.75},
        {"after the end, kept and filled forwards", 0, false, FillMode::forwards, false, 3, 1},
        {"after the end, kept but not filled", 0, false, FillMode::removed, false, 3, 5},
        {"after the end, removed despite fill", 0, false, FillMode::forwards, true, 3, 5},
        {"ends where a reversing run started", 2, true, FillMode::forwards, false, 10, 0},
        {"half a repetition", 1.5, false, FillMode::forwards, false, 10, 0.5},
    };
    for (const Case& c : cases) {
        auto layer = Layer::create();
        layer->setValue("position.x", 5.0);
        auto move = BasicAnimation::create("position.x");
        move->fromValue = 0.0;
        move->toValue = 1.0;
        move->duration = 1;
        move->repeatCount = c.repeatCount;
        move->autoreverses = c.autoreverses;
        move->fillMode = c.fill;
        move->isRemovedOnCompletion = c.removed;
        layer->addAnimation(*move, "move");
        // The case name is streamed so a failure tells which row broke.
        EXPECT_NEAR(number(*layer, "position.x", now + c.at), c.expected, 1e-9) << c.name;
    }
}

// With only byValue, the animation runs from the current rotation, 0, to 0 + 2π, so a quarter
// second in gives π/2. The float round trip is why the check allows 1e-6.
TEST_F(AnimationEvaluation, BasicAnimationTakesMissingEndsFromTheCurrentValue) {
    auto layer = Layer::create();
    layer->setOpacity(0.5f);
    auto spin = BasicAnimation::create("transform.rotation");
    spin->byValue = static_cast<double>(static_cast<float>(2 * std::numbers::pi));
    spin->duration = 1;
    layer->addAnimation(*spin, "spin");
    EXPECT_NEAR(number(*layer, "transform.rotation", now + 0.25), std::numbers::pi / 2, 1e-6);

    // With only toValue, it runs from the current opacity 0.5 to 0: half-way gives 0.25.
    auto fade = BasicAnimation::create("opacity");
    fade->toValue = 0.0;
    fade->duration = 1;
    layer->addAnimation(*fade, "fade");
    EXPECT_NEAR(number(*layer, "opacity", now + 0.5), 0.25, 1e-9);
    // Zero duration means the default of a quarter second.
    fade->duration = 0;
    // Adding again under the key fade means the value at 0.125 s comes from the zero-duration
    // copy: half of 0.25 s from 0.5 to 0 is 0.25.
    layer->addAnimation(*fade, "fade");
    EXPECT_NEAR(number(*layer, "opacity", now + 0.125), 0.25, 1e-9);
}

// Member begin times and durations count from the group's start: stroke end is half-way at 0.35 /
// 0.7, stroke start begins at 0.5 s and is half-way at (1.1 - 0.5) / 1.2.
TEST_F(AnimationEvaluation, GroupMembersRunOnTheGroupsTimeLine) {
    // The stroke spin: stroke end draws in 0.7 s, stroke start follows from 0.5 s.
    auto layer = ShapeLayer::create();
    MediaTimingFunction curve(0.4f, 0.0f, 0.2f, 1.0f);
    auto end = BasicAnimation::create("strokeEnd");
    end->fromValue = 0.0;
    end->toValue = 1.0;
    end->duration = 0.7;
    end->timingFunction = curve;
    auto start = BasicAnimation::create("strokeStart");
    start->fromValue = 0.0;
    start->toValue = 1.0;
    start->duration = 1.2;
    start->beginTime = 0.5;
    start->timingFunction = curve;
    auto group = AnimationGroup::create();
    group->animations = {end, start};
    group->duration = 1.7;
    group->repeatCount = Animation::repeatForever;
    group->fillMode = FillMode::forwards;
    // Stroke end's model value 1 is what shows once the member has ended inside the group.
    layer->setStrokeEnd(1);
    layer->addAnimation(*group, "animation");

    EXPECT_NEAR(number(*layer, "strokeEnd", now + 0.35), curve.evaluate(0.5), 1e-9);
    EXPECT_DOUBLE_EQ(number(*layer, "strokeStart", now + 0.35), 0); // not begun, not filled backwards
    EXPECT_DOUBLE_EQ(number(*layer, "strokeEnd", now + 1.0), 1);    // ended: the model value
    EXPECT_NEAR(number(*layer, "strokeStart", now + 1.1), curve.evaluate(0.5), 1e-9);
    // The group repeats: 1.7 s later it is all the same again.
    EXPECT_NEAR(number(*layer, "strokeEnd", now + 1.7 + 0.35), curve.evaluate(0.5), 1e-9);
    // Repeating forever, the group has not ended even a million seconds on.
    EXPECT_FALSE(layer->animation("animation")->hasEnded(now + 1e6));
}

TEST_F(AnimationEvaluation, KeyframeFollowsAPathAtEvenSpeed) {
    auto layer = Layer::create();
    auto orbit = KeyframeAnimation::create("position");
    // A full circle of radius 20 about (30, 30) starting at the angle 3π/2, which is (30, 10).
    orbit->path = graphics::Path::arc({30, 30}, 20, 3 * std::numbers::pi / 2, 7 * std::numbers::pi / 2, true);
    orbit->duration = 1.5;
    layer->addAnimation(*orbit, "orbit");
    const struct {
        double fraction;
        Point expected;
    } cases[] = {{0, {30, 10}}, {0.25, {50, 30}}, {0.5, {30, 50}}, {0.75, {10, 30}}};
    for (const auto& c : cases) {
        auto p = std::get<Point>(*layer->presentationValue("position", now + c.fraction * 1.5));
        EXPECT_NEAR(p.x, c.expected.x, 0.05) << c.fraction;
        EXPECT_NEAR(p.y, c.expected.y, 0.05) << c.fraction;
    }
}

// springPosition runs from 0 at the start towards 1 at the target.
TEST_F(AnimationEvaluation, SpringStartsAtFromOvershootsAndSettlesAtTo) {
    auto spring = SpringAnimation::create("transform.scale");
    spring->damping = 1.0;
    spring->initialVelocity = 0.5;
    EXPECT_DOUBLE_EQ(spring->springPosition(0), 0);
    double peak = 0;
    for (int i = 0; i < 100; ++i)
        peak = std::max(peak, spring->springPosition(i / 100.0));
    // Damping 1 with the default spring overshoots past 1.5 within the first second.
    EXPECT_GT(peak, 1.5); // lightly damped: far past the target
    // One second past the settling duration the spring is within 0.001 of the target.
    EXPECT_NEAR(spring->springPosition(spring->settlingDuration() + 1), 1, 0.001);

    auto critical = SpringAnimation::create("opacity");
    critical->damping = 20; // 2 * sqrt(stiffness * mass)
    for (int i = 1; i < 300; ++i)
        EXPECT_LE(critical->springPosition(i / 100.0), 1.0);
}

// Each run takes 0.2 s out and 0.2 s back, so three runs end at 1.2 s: the animation is still
// there at 1.1 s and gone at 1.3 s.
TEST_F(AnimationEvaluation, AnimationsRemovedOnCompletionLeaveTheLayerOnceEnded) {
    auto layer = Layer::create();
    auto move = BasicAnimation::create("position");
    move->fromValue = Point{90, 50};
    move->toValue = Point{110, 50};
    move->duration = 0.2;
    move->repeatCount = 3;
    move->autoreverses = true;
    layer->addAnimation(*move, "position");
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"position"});
    clock->advance(1100ms);
    EXPECT_EQ(layer->animationKeys(), std::vector<std::string>{"position"});
    clock->advance(200ms);
    EXPECT_TRUE(layer->animationKeys().empty());
}
