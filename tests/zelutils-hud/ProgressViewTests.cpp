/*
 * Tests for the progress ring view. The fixture installs a manual clock set to 300 seconds before
 * building an orange ring with a 70-point frame, so animation times can be given exactly, and
 * drawnProgress reads the arc's strokeEnd at a chosen time. One test checks the layers and
 * geometry that display() builds. One checks how successive setProgress calls hand their
 * animations over. One checks the percentage text for edge values. TearDown uninstalls the clock
 * so later tests do not run on it.
 */
#include "platform/foundation/time/ManualClock.h"
#include "platform/ui/animation/BasicAnimation.h"
#include "zelutils/hud/ProgressView.h"

#include <gtest/gtest.h>
#include <limits>

using zel::ProgressView;

namespace {

class ProgressViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is installed before the view is created, so animations the view starts are
        // timed on this manual clock.
        foundation::Clock::install(clock);
        ring = ProgressView::create();
        ring->setColor(graphics::Color::systemOrange());
        ring->setFrame({0, 0, 70, 70});
    }
    void TearDown() override { foundation::Clock::install(nullptr); }

    // Returns the strokeEnd the arc shows at `time`, in clock seconds, which differs from the
    // stored progress while an animation runs; std::get throws bad_variant_access if the value is
    // not a double.
    double drawnProgress(double time) const {
        return std::get<double>(*ring->layerProgress()->presentationValue("strokeEnd", time));
    }

    std::shared_ptr<ProgressView> ring;
    // Clock time in seconds. It starts at 300 to match the clock's creation time and must be moved
    // by hand whenever clock->advance is called.
    double now = 300;
    std::shared_ptr<foundation::ManualClock> clock =
        foundation::ManualClock::create({}, std::chrono::seconds(300));
};

} // namespace

TEST_F(ProgressViewTest, DrawingBuildsTheRingTheArcAndTheLabelFromTheFrame) {
    // Checked on a fresh view, since the fixture has already replaced the default color with
    // orange.
    EXPECT_EQ(ProgressView::create()->color(), graphics::Color::systemBackground());
    ring->layer()->display(); // the view draws: the layers are set up
    // The ring, then the arc, then the label's own layer above them.
    ASSERT_EQ(ring->layer()->sublayers().size(), 3u);
    EXPECT_EQ(ring->layer()->sublayers()[0], ring->layerCircle());
    EXPECT_EQ(ring->layer()->sublayers()[1], ring->layerProgress());
    EXPECT_EQ(ring->layer()->sublayers()[2], ring->labelPercentage()->layer());
    ASSERT_EQ(ring->subviews().size(), 1u);
    EXPECT_EQ(ring->subviews()[0], ring->labelPercentage());

    struct Expected {
        const ui::ShapeLayer& layer;
        double radius;
        double lineWidth;
    };
    for (const Expected& expected :
         {Expected{*ring->layerCircle(), 35, 3}, Expected{*ring->layerProgress(), 30, 7}}) {
        const graphics::Path& path = *expected.layer.path();
        const graphics::Rect bounds = path.bounds();
        EXPECT_NEAR(bounds.width(), 2 * expected.radius, 1e-6);
        // The left edge is 35 - radius, which is 0 for the ring and 5 for the arc.
        EXPECT_NEAR(bounds.origin.x, 35 - expected.radius, 1e-6);
        // From the top, clockwise: a quarter of the way round is the right-hand side.
        EXPECT_NEAR(path.elements().front().points[0].x, 35, 1e-9);
        EXPECT_NEAR(path.elements().front().points[0].y, 35 - expected.radius, 1e-9);
        // Trimming to the first quarter ends at (35 + r, 35), for example (65, 35) for the arc,
        // which proves the path is drawn clockwise from the top.
        const auto quarter = *path.trimmed(0, 0.25).currentPoint();
        EXPECT_NEAR(quarter.x, 35 + expected.radius, 1e-3);
        EXPECT_NEAR(quarter.y, 35, 1e-3);
        EXPECT_EQ(expected.layer.lineWidth(), expected.lineWidth);
        EXPECT_EQ(expected.layer.strokeColor(), graphics::Color::systemOrange());
        EXPECT_EQ(expected.layer.fillColor(), graphics::Color::clear());
    }
    EXPECT_EQ(ring->layerProgress()->strokeEnd(), 0);
    EXPECT_EQ(ring->labelPercentage()->frame(), (graphics::Rect{0, 0, 70, 70}));
    EXPECT_EQ(ring->labelPercentage()->textColor(), graphics::Color::systemOrange());
    EXPECT_EQ(ring->labelPercentage()->textAlignment(), ui::TextAlignment::center);
}

TEST_F(ProgressViewTest, EachStepAnimatesFromTheStoredValueAndShowsItsPercentage) {
    // The checks show the second argument is the animation length: 0 to 0.5 over 0.2 s draws 0.25
    // at 0.1 s, so the animation is linear.
    ring->setProgress(0.5, 0.2);
    EXPECT_EQ(ring->progress(), 0.5);
    EXPECT_EQ(ring->labelPercentage()->text(), "50%");
    EXPECT_NEAR(drawnProgress(now + 0.1), 0.25, 1e-9);

    // Halfway through, the next step starts from 0.5 (the stored value), not
    // from the 0.25 drawn at that moment.
    clock->advance(std::chrono::milliseconds(100));
    // Kept in step with the clock advance just above.
    now += 0.1;
    ring->setProgress(0.8, 0.2);
    EXPECT_NEAR(drawnProgress(now), 0.5, 1e-9);
    EXPECT_NEAR(drawnProgress(now + 0.2), 0.8, 1e-9);
    // Thirty seconds after the end, the arc still holds 0.8, so the finished animation leaves its
    // end value in place.
    EXPECT_NEAR(drawnProgress(now + 30), 0.8, 1e-9);
    EXPECT_EQ(ring->labelPercentage()->text(), "80%");

    // Drawing again keeps the animation and the text.
    ring->layer()->display();
    EXPECT_NEAR(drawnProgress(now + 30), 0.8, 1e-9);
    EXPECT_EQ(ring->labelPercentage()->text(), "80%");
}

TEST(ProgressPercentage, TruncatesTowardZeroWithoutClamping) {
    const std::pair<double, const char*> cases[] = {
        {0, "0%"},
        {0.5, "50%"},
        {0.999, "99%"},
        {1, "100%"},
        {1.5, "150%"},
        {-0.257, "-25%"},
        {std::numeric_limits<double>::quiet_NaN(), "0%"},
        {std::numeric_limits<double>::infinity(), "9223372036854775807%"},
        {-std::numeric_limits<double>::infinity(), "-9223372036854775808%"},
    };
    for (const auto& [progress, text] : cases)
        EXPECT_EQ(zel::percentageText(progress), text) << progress;
}
