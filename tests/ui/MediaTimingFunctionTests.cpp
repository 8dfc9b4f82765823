/*
 * Tests a cubic timing curve. Named curves and the four-float constructor keep their control
 * points as floats widened to double. evaluate maps a time x to the curve's y, and an x past the
 * end is clamped. Control y values above 1 make the curve rise past 1 before ending exactly at 1.
 */
#include "platform/ui/animation/MediaTimingFunction.h"

#include <gtest/gtest.h>

using ui::MediaTimingFunction;

TEST(MediaTimingFunction, NamedCurvesKeepTheirControlPointsInSinglePrecision) {
    MediaTimingFunction easeIn(MediaTimingFunction::Name::easeIn);
    // Comparing with double(0.42f) rather than 0.42 pins single-precision storage, since the float
    // nearest 0.42 differs from the double 0.42.
    EXPECT_EQ(easeIn.controlPoint(1).x, double(0.42f));
    EXPECT_EQ(easeIn.controlPoint(2).x, 1.0);
    EXPECT_EQ(MediaTimingFunction(0.2f, 0.68f, 0.18f, 1.08f).controlPoint(2).y, double(1.08f));
}

TEST(MediaTimingFunction, EvaluatesTheCurveAtGivenTimes) {
    struct Case {
        MediaTimingFunction curve;
        double x;
        double expected;
    };
    const Case cases[] = {
        {MediaTimingFunction(MediaTimingFunction::Name::linear), 0.3, 0.3},
        {MediaTimingFunction(MediaTimingFunction::Name::easeInEaseOut), 0.5, 0.5}, // symmetric curve
        // Reference values: x(t) = x solved by bisection in a separate script.
        {MediaTimingFunction(MediaTimingFunction::Name::easeIn), 0.5, 0.3153568},
        {MediaTimingFunction(MediaTimingFunction::Name::easeOut), 0.5, 0.6846432},
        {MediaTimingFunction(MediaTimingFunction::Name::defaultCurve), 0.25, 0.4085106},
        {MediaTimingFunction(0.4f, 0.0f, 0.2f, 1.0f), 0.0, 0.0},
        {MediaTimingFunction(0.4f, 0.0f, 0.2f, 1.0f), 1.0, 1.0},
        {MediaTimingFunction(0.4f, 0.0f, 0.2f, 1.0f), 2.0, 1.0}, // clamped
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.evaluate(c.x), c.expected, 1e-6) << "x = " << c.x;
}

TEST(MediaTimingFunction, ControlPointsAboveOneOvershoot) {
    MediaTimingFunction bouncy(0.2f, 0.68f, 0.18f, 1.08f);
    double peak = 0;
    // 101 evenly spaced samples from 0 to 1 are enough to catch the rise past 1 caused by y2 =
    // 1.08.
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, bouncy.evaluate(i / 100.0));
    EXPECT_GT(peak, 1.0);
    // Despite the overshoot, the end point is exact.
    EXPECT_DOUBLE_EQ(bouncy.evaluate(1.0), 1.0);
}
