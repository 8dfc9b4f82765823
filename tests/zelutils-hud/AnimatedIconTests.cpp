/*
 * Builds each animated icon in a 70-point host view and reads back the shape layers it adds: their
 * path points, stroke style, and the strokeEnd the animation shows at chosen media times. The
 * fixture installs a manual clock at 200 seconds, which matches buildTime, and removes it after
 * each test. buildIcon gathers the host's sublayers, and strokeEnd samples one layer's value at a
 * given time.
 */
#include "platform/foundation/time/ManualClock.h"
#include "platform/ui/layer/ShapeLayer.h"
#include "zelutils/hud/AnimatedIconBuilder.h"

#include <gtest/gtest.h>

using zel::AnimatedIcon;

namespace {

// The media time the icons are built at (the clock the fixture installs).
constexpr double buildTime = 200;

// dynamic_pointer_cast gives a null entry for any sublayer that is not a ShapeLayer.
std::vector<std::shared_ptr<ui::ShapeLayer>> buildIcon(AnimatedIcon icon, bool delayed) {
    auto host = ui::View::create({0, 0, 70, 70});
    zel::buildAnimatedIcon(icon, *host, graphics::Color::systemGray(), delayed);
    std::vector<std::shared_ptr<ui::ShapeLayer>> strokes;
    for (const auto& layer : host->layer()->sublayers())
        strokes.push_back(std::dynamic_pointer_cast<ui::ShapeLayer>(layer));
    return strokes;
}

double strokeEnd(const ui::Layer& layer, double time) {
    // Reads the value the layer presents at that media time and expects it to hold a double.
    return std::get<double>(*layer.presentationValue("strokeEnd", time));
}

class AnimatedIconTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock starts at 200 seconds and moves only when told to, so every icon is built at
        // buildTime.
        foundation::Clock::install(foundation::ManualClock::create({}, std::chrono::seconds(200)));
    }
    void TearDown() override { foundation::Clock::install(nullptr); }
};

} // namespace

TEST_F(AnimatedIconTest, StrokesFollowTheirPointsAcrossTheHostWidth) {
    using P = graphics::Point;
    struct Case {
        AnimatedIcon icon;
        std::vector<std::vector<P>> strokes;
    };
    // Points scale with the 70-point width: 10.5 is 0.15 of it, 35 half, 56 0.8, 17.5 a quarter,
    // 59.5 0.85, 7 a tenth and 63 nine tenths.
    const Case cases[] = {
        {AnimatedIcon::succeed, {{{10.5, 35}, {35, 56}, {70, 17.5}}}},
        {AnimatedIcon::failed, {{{10.5, 10.5}, {59.5, 59.5}}, {{10.5, 59.5}, {59.5, 10.5}}}},
        {AnimatedIcon::added, {{{7, 35}, {63, 35}}, {{35, 7}, {35, 63}}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.icon));
        auto strokes = buildIcon(test.icon, false);
        ASSERT_EQ(strokes.size(), test.strokes.size());
        for (std::size_t s = 0; s < strokes.size(); ++s) {
            const auto& layer = *strokes[s];
            const auto& elements = layer.path()->elements();
            ASSERT_EQ(elements.size(), test.strokes[s].size());
            for (std::size_t i = 0; i < elements.size(); ++i) {
                // Only the first point of each path element is compared.
                EXPECT_NEAR(elements[i].points[0].x, test.strokes[s][i].x, 1e-9);
                EXPECT_NEAR(elements[i].points[0].y, test.strokes[s][i].y, 1e-9);
            }
            EXPECT_EQ(layer.lineWidth(), 9);
            EXPECT_EQ(layer.lineCap(), graphics::LineCap::round);
            EXPECT_EQ(layer.lineJoin(), graphics::LineJoin::round);
            EXPECT_EQ(layer.strokeColor(), graphics::Color::systemGray());
            EXPECT_EQ(layer.fillColor(), graphics::Color::clear());
            // The layer's own strokeEnd stays 0; the drawn progress comes from the animation,
            // sampled below.
            EXPECT_EQ(layer.strokeEnd(), 0);
        }
    }
}

// Shown on a visible HUD the stroke starts at once; for a HUD about to fade in
// it waits a quarter second. Either way the strokes are drawn once and stay.
TEST_F(AnimatedIconTest, DelayedStartHoldsTheFirstStrokeBackAQuarterSecond) {
    auto atOnce = buildIcon(AnimatedIcon::succeed, false);
    auto delayed = buildIcon(AnimatedIcon::succeed, true);
    // The numbers fit a steady fill: 0.1 s in, the check is 0.4 drawn, which is a quarter second
    // for the whole stroke.
    EXPECT_NEAR(strokeEnd(*atOnce[0], buildTime + 0.1), 0.4, 1e-9);
    EXPECT_NEAR(strokeEnd(*delayed[0], buildTime + 0.1), 0, 1e-9);
    EXPECT_NEAR(strokeEnd(*delayed[0], buildTime + 0.25 + 0.1), 0.4, 1e-9);
    // A minute later both strokes still show 1, so the finished stroke is held rather than
    // removed.
    EXPECT_NEAR(strokeEnd(*atOnce[0], buildTime + 60), 1, 1e-9);
    EXPECT_NEAR(strokeEnd(*delayed[0], buildTime + 60), 1, 1e-9);

    // Two strokes: the second follows a quarter second after the first.
    auto cross = buildIcon(AnimatedIcon::failed, true);
    // Each cross stroke fills in 0.15 s; the second starts at 0.5, so at 0.575 it is half drawn
    // and at 0.45 not yet begun.
    EXPECT_NEAR(strokeEnd(*cross[0], buildTime + 0.25 + 0.15), 1, 1e-9);
    EXPECT_NEAR(strokeEnd(*cross[1], buildTime + 0.45), 0, 1e-9);
    EXPECT_NEAR(strokeEnd(*cross[1], buildTime + 0.5 + 0.075), 0.5, 1e-9);
    EXPECT_NEAR(strokeEnd(*cross[1], buildTime + 10), 1, 1e-9);
}
