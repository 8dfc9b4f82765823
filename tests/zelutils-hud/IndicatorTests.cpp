/*
 * Checks the layer trees that zel::buildIndicator puts into a 60 x 60 view for each AnimationType:
 * where each layer sits, its fill or stroke, its path, its repeat settings, and the value its
 * animation gives at chosen times. The fixture installs a manual clock at 500 s, so every build
 * reads the same media time, and `now` mirrors that time for the probes. `build` makes a fresh
 * host for each call and returns that host layer's direct sublayers. `value` and
 * `presentationValue` then sample those layers at absolute times. All key-value checks are
 * therefore written as `now` plus an offset into each layer's phase.
 */
#include "platform/foundation/time/ManualClock.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/animation/AnimationGroup.h"
#include "platform/ui/animation/BasicAnimation.h"
#include "platform/ui/layer/ShapeLayer.h"
#include "zelutils/hud/IndicatorBuilder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

using graphics::Rect;
using zel::AnimationType;

namespace {

constexpr double pi = std::numbers::pi;
// Must equal the 500 seconds given to the ManualClock in SetUp; otherwise every probe time below
// is shifted against the begin times the builders stored.
constexpr double now = 500; // the media time the builders read

// A 60 x 60 host, built at `now`.
class Indicator : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is installed before any build, because the builders read the media time when
        // they attach their animations, and those begin times are what the phase probes measure
        // from.
        foundation::Clock::install(foundation::ManualClock::create({}, std::chrono::seconds(500)));
    }
    // Uninstalling the clock keeps the manual time from carrying over into later tests.
    void TearDown() override { foundation::Clock::install(nullptr); }

    // Each call replaces `host`, so layers from an earlier build are dropped rather than
    // accumulated, and indices into the returned vector start at 0 for every type.
    std::vector<std::shared_ptr<ui::Layer>> build(AnimationType type) {
        host = ui::View::create({0, 0, 60, 60});
        zel::buildIndicator(type, *host, color);
        return host->layer()->sublayers();
    }

    // Dereferences the optional and takes the double alternative, so the key path must resolve to
    // a number at that time; a point-valued key such as "position" is read directly in the chase
    // test instead.
    static double value(const ui::Layer& layer, const char* keyPath, double time) {
        return std::get<double>(*layer.presentationValue(keyPath, time));
    }

    const graphics::Color color = graphics::Color::systemTeal();
    std::shared_ptr<ui::View> host;
};

// Compares each edge with a tolerance, because frames built from values such as 48 / 3.5 or 60 / 9
// are not exact in binary floating point.
void expectFrame(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-9);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-9);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
}

// Cell i sits at angle i·π/4. Its origin is radius·(cos + 1, sin + 1), so the cells span 0 to
// 2·radius and fit the host when 2·radius + size = 60. For example, i = 0 with radius 23.142...
// and size 13.714... gives x = 46.285..., whose right edge is 60.
Rect orbitCell(int i, double radius, double size) {
    return {radius * (std::cos(i * pi / 4) + 1), radius * (std::sin(i * pi / 4) + 1), size, size};
}

} // namespace

TEST_F(Indicator, LayersTakeTheirPlacesInTheSixtyPointHost) {
    // Dot diameter: 48 / 3.5 = 13.714...
    const double dot = 48 / 3.5;         // 13.714...
    // Orbit radius chosen so that 2·orbit + dot = 60: the outermost dots touch the host edges.
    const double orbit = (60 - dot) / 2; // 23.142...
    // Nine equal slots across 60 points. The five bars take the even slots 0, 2, 4, 6 and 8,
    // leaving equal gaps between them.
    const double bar = 60.0 / 9;
    struct Case {
        AnimationType type;
        std::vector<Rect> frames;
        bool stroked;
    };
    // Spinning dots sit at their orbit cells. The chasing dots are all expected at the origin,
    // since their placement comes from their animation, as the chase test shows.
    std::vector<Rect> spinDots, chaseDots;
    for (int i = 0; i < 8; ++i)
        spinDots.push_back(orbitCell(i, orbit, dot));
    for (int i = 0; i < 5; ++i)
        chaseDots.push_back({0, 0, dot, dot});
    const Rect whole{0, 0, 60, 60};
    // In horizontalCirclesPulse, 18-point dots at x = 0, 21 and 42 are centred vertically: 21 + 9
    // = 30.
    const Case cases[] = {
        {AnimationType::horizontalCirclesPulse, {{0, 21, 18, 18}, {21, 21, 18, 18}, {42, 21, 18, 18}}, false},
        {AnimationType::lineScaling,
         {{0, 0, bar, 60},
          {2 * bar, 0, bar, 60},
          {4 * bar, 0, bar, 60},
          {6 * bar, 0, bar, 60},
          {8 * bar, 0, bar, 60}},
         false},
        {AnimationType::singleCirclePulse, {whole}, false},
        {AnimationType::multipleCirclePulse, {whole, whole, whole}, false},
        {AnimationType::singleCircleScaleRipple, {whole}, true},
        {AnimationType::multipleCircleScaleRipple, {whole, whole, whole}, true},
        {AnimationType::circleSpinFade, spinDots, false},
        {AnimationType::circleRotateChase, chaseDots, false},
        {AnimationType::circleStrokeSpin, {whole}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        auto layers = build(test.type);
        // Asserted rather than expected, since the loop below indexes test.frames with the layer
        // index.
        ASSERT_EQ(layers.size(), test.frames.size());
        for (std::size_t i = 0; i < layers.size(); ++i) {
            expectFrame(layers[i]->frame(), test.frames[i]);
            auto shape = std::dynamic_pointer_cast<ui::ShapeLayer>(layers[i]);
            // Stops here if the layer is not a shape with a path, because the next check
            // dereferences path().
            ASSERT_TRUE(shape && shape->path());
            // Every shape fills its own frame: full circles, whole bars.
            expectFrame(shape->path()->bounds(), {0, 0, test.frames[i].width(), test.frames[i].height()});
            // No background colour: everything drawn comes from the path's fill or stroke.
            EXPECT_FALSE(shape->backgroundColor());
            // Stroked kinds draw a 3-point outline in the colour with no fill. Filled kinds are
            // the reverse.
            if (test.stroked) {
                EXPECT_EQ(shape->strokeColor(), color);
                EXPECT_FALSE(shape->fillColor());
                EXPECT_EQ(shape->lineWidth(), 3);
            } else {
                EXPECT_EQ(shape->fillColor(), color);
                EXPECT_FALSE(shape->strokeColor());
            }
        }
    }
    // Pins the derived constants, so a change in the formulas above shows up here rather than as
    // scattered frame mismatches.
    EXPECT_NEAR(dot, 13.7142857, 1e-6);
    EXPECT_NEAR(orbit, 23.1428571, 1e-6);
}

TEST_F(Indicator, LineSpinFadeTurnsEachBarInItsCell) {
    // Line spin fade nests each bar in a container, so this checks two levels instead of the flat
    // list used above.
    auto containers = build(AnimationType::lineSpinFade);
    ASSERT_EQ(containers.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Radius 21 with 18-point cells: 2·21 + 18 = 60.
        expectFrame(containers[i]->frame(), orbitCell(i, 21, 18));
        // Only the a and b entries (cos and sin) of the sublayer transform are compared, which
        // fixes the rotation angle of cell i at i·π/4 + π/2.
        const auto turn = graphics::AffineTransform::rotation(i * pi / 4 + pi / 2);
        EXPECT_NEAR(containers[i]->sublayerTransform().a, turn.a, 1e-12);
        EXPECT_NEAR(containers[i]->sublayerTransform().b, turn.b, 1e-12);
        ASSERT_EQ(containers[i]->sublayers().size(), 1u);
        auto bar = std::dynamic_pointer_cast<ui::ShapeLayer>(containers[i]->sublayers()[0]);
        ASSERT_TRUE(bar);
        // 4.2 + 9.6 / 2 = 9, so the bar is centred across its 18-point cell and spans its full
        // height.
        expectFrame(bar->frame(), {4.2, 0, 9.6, 18});
        expectFrame(bar->path()->bounds(), {0, 0, 9.6, 18});
        EXPECT_EQ(bar->fillColor(), color);
        // The animation runs on the container, not the bar.
        EXPECT_TRUE(containers[i]->animation("animation"));
        EXPECT_FALSE(bar->hasAnimations());
    }
}

TEST_F(Indicator, EveryIndicatorRepeatsWithoutEndAndStaysOnItsLayers) {
    // Covers the enum's integer values 1 through 10. Each layer of each kind must carry an
    // animation under the key "animation".
    for (int type = 1; type <= 10; ++type) {
        SCOPED_TRACE(type);
        const auto kind = static_cast<AnimationType>(type);
        for (const auto& layer : build(kind)) {
            auto animation = layer->animation("animation");
            ASSERT_TRUE(animation);
            // Not removed on completion, so the animation stays on the layer.
            EXPECT_FALSE(animation->isRemovedOnCompletion);
            // The stroke spin repeats with an infinite count; the other kinds use the largest
            // float instead.
            if (kind == AnimationType::circleStrokeSpin)
                EXPECT_TRUE(std::isinf(animation->repeatCount));
            else
                EXPECT_EQ(animation->repeatCount, std::numeric_limits<float>::max());
        }
    }
    // The system activity indicator kind adds no sublayers to the host.
    EXPECT_TRUE(build(AnimationType::systemActivityIndicator).empty());
}

// Each layer reaches the middle key value when its own phase says so: the
// begin times count from the media time read when the indicator was built.
TEST_F(Indicator, PhasesOffsetEachLayerFromTheBuildTime) {
    struct Probe {
        AnimationType type;
        std::size_t layer;
        const char* keyPath;
        double time;
        double expected;
    };
    // Worked example for the dots: dot 0 starts 0.36 s early, so it reaches 0.3 at −0.36 + 0.5 =
    // now + 0.14 and is back at 1 one second into its cycle, at now + 0.64. The spin-fade rows
    // show a 0.12 s step per layer: layer 7 at now + 0.48 and layer 0 at now − 0.36 are 7·0.12 =
    // 0.84 apart. The multiple-pulse and ripple rows are written as a layer's start plus its time
    // into the cycle.
    const Probe probes[] = {
        // Dots shrink to 0.3 half a second into their cycle; their cycles start 0.36, 0.24, 0.12 s early.
        {AnimationType::horizontalCirclesPulse, 0, "transform.scale", now + 0.14, 0.3},
        {AnimationType::horizontalCirclesPulse, 1, "transform.scale", now + 0.26, 0.3},
        {AnimationType::horizontalCirclesPulse, 2, "transform.scale", now + 0.38, 0.3},
        {AnimationType::horizontalCirclesPulse, 0, "transform.scale", now + 0.64, 1},
        {AnimationType::lineScaling, 0, "transform.scale.y", now, 0.4},
        {AnimationType::lineScaling, 4, "transform.scale.y", now + 0.4, 0.4},
        {AnimationType::singleCirclePulse, 0, "transform.scale", now + 0.5, 0.5},
        {AnimationType::singleCirclePulse, 0, "opacity", now + 0.5, 0.5},
        // Later discs wait for their start with the model opacity 0.
        {AnimationType::multipleCirclePulse, 1, "opacity", now + 0.2, 0},
        {AnimationType::multipleCirclePulse, 1, "opacity", now + 0.35, 1},
        {AnimationType::multipleCirclePulse, 2, "transform.scale", now + 0.6 + 0.25, 0.25},
        {AnimationType::singleCircleScaleRipple, 0, "transform.scale", now, 0.1},
        {AnimationType::singleCircleScaleRipple, 0, "transform.scale", now + 0.7, 1},
        {AnimationType::singleCircleScaleRipple, 0, "opacity", now + 0.7, 0.7},
        {AnimationType::multipleCircleScaleRipple, 2, "transform.scale", now + 0.4 + 0.875, 1},
        {AnimationType::multipleCircleScaleRipple, 2, "opacity", now + 0.4 + 0.875, 0.7},
        {AnimationType::multipleCircleScaleRipple, 1, "transform.scale", now + 0.2, 0},
        {AnimationType::circleSpinFade, 3, "transform.scale", now + 0.02, 0.4},
        {AnimationType::circleSpinFade, 7, "transform.scale", now + 0.5, 0.4},
        {AnimationType::circleSpinFade, 7, "opacity", now + 0.5, 0.3},
        {AnimationType::circleSpinFade, 0, "opacity", now + 0.16, 1},
        {AnimationType::lineSpinFade, 7, "opacity", now + 0.48, 0.3},
        {AnimationType::lineSpinFade, 0, "opacity", now - 0.36, 0.3},
        // The arc turns once in the default 0.25 s; the erasing starts 0.5 s into the group.
        {AnimationType::circleStrokeSpin, 0, "transform.rotation", now + 0.0625,
         static_cast<float>(2 * pi) / 4.0},
        {AnimationType::circleStrokeSpin, 0, "strokeStart", now + 0.5, 0},
        {AnimationType::circleStrokeSpin, 0, "strokeEnd", now, 0},
    };
    // Each probe rebuilds its indicator, so every probe sees begin times taken at the same `now`.
    for (const Probe& probe : probes) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(probe.type) << " layer " << probe.layer << " "
                                          << probe.keyPath << " at now + " << probe.time - now);
        auto layers = build(probe.type);
        // Asserted so that the index is valid before it is dereferenced.
        ASSERT_LT(probe.layer, layers.size());
        EXPECT_NEAR(value(*layers[probe.layer], probe.keyPath, probe.time), probe.expected, 1e-6);
    }
}

// The chase group stores single-precision values, so 0.2f and 0.15f are compared as widened floats
// with a 1e-6 tolerance, not as exact doubles.
TEST_F(Indicator, CircleRotateChaseBunchesItsDotsBySinglePrecisionFractions) {
    auto layers = build(AnimationType::circleRotateChase);
    ASSERT_EQ(layers.size(), 5u);
    struct Expected {
        std::size_t layer;
        float from, to, controlY;
    };
    // Only the first and last of the five dots are inspected. Their scale runs in opposite
    // directions, 1 → 0.2 and 0.2 → 1, and their first control points differ in y (0.15 against
    // 0.95).
    for (const Expected& expected : {Expected{0, 1.0f, 0.2f, 0.15f}, Expected{4, 0.2f, 1.0f, 0.95f}}) {
        auto chase = std::dynamic_pointer_cast<const ui::AnimationGroup>(
            layers[expected.layer]->animation("animation"));
        ASSERT_TRUE(chase);
        EXPECT_EQ(chase->duration, 1.5);
        ASSERT_TRUE(chase->timingFunction);
        EXPECT_NEAR(chase->timingFunction->controlPoint(1).x, 0.5, 1e-7);
        EXPECT_NEAR(chase->timingFunction->controlPoint(1).y, expected.controlY, 1e-6);
        EXPECT_NEAR(chase->timingFunction->controlPoint(2).x, 0.25, 1e-7);
        EXPECT_NEAR(chase->timingFunction->controlPoint(2).y, 1, 1e-7);
        // The first of the group's two animations is the scale. Its from and to values are read as
        // doubles.
        ASSERT_EQ(chase->animations.size(), 2u);
        auto scale = std::dynamic_pointer_cast<ui::BasicAnimation>(chase->animations[0]);
        ASSERT_TRUE(scale);
        EXPECT_NEAR(std::get<double>(*scale->fromValue), expected.from, 1e-6);
        EXPECT_NEAR(std::get<double>(*scale->toValue), expected.to, 1e-6);
    }
    // The dots start together at the top of the orbit and run clockwise.
    const double dot = 48 / 3.5;
    const double radius = (60 - dot) / 2;
    // At `now`, layer 2 is at (30, 30 − 23.142...) = (30, 6.857...), the top of the orbit around
    // the host centre.
    auto top = std::get<graphics::Point>(*layers[2]->presentationValue("position", now));
    EXPECT_NEAR(top.x, 30, 1e-6);
    EXPECT_NEAR(top.y, 30 - radius, 1e-6);
    auto later = std::get<graphics::Point>(*layers[2]->presentationValue("position", now + 0.3));
    // Screen y grows downward, so moving right from the top means turning clockwise.
    EXPECT_GT(later.x, 30); // to the right of the top: clockwise on screen
}
