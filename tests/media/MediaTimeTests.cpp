/*
 * Checks MediaTime conversion from seconds, its exact rational arithmetic and comparison across
 * timescales, and how MediaTimeRange relates start, duration and end.
 */
#include "platform/media/MediaTime.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using media::MediaTime;

TEST(MediaTime, SecondsBecomeTheNearestTimeOnTheTimescale) {
    struct Case {
        double seconds;
        std::int32_t timescale;
        MediaTime expected;
    };
    for (const auto& [seconds, timescale, expected] : {
             // Seconds round to the nearest tick, with halves going away from zero: 2.5 gives 3,
             // −2.5 gives −3, 2.4 gives 2. One third of a second at timescale 30 gives 10.
             Case{5, 1, {5, 1}},
             Case{2.5, 1, {3, 1}},
             Case{2.4, 1, {2, 1}},
             Case{-2.5, 1, {-3, 1}},
             Case{0.5, 600, {300, 600}},
             Case{1.0 / 3, 30, {10, 30}},
         }) {
        const auto time = MediaTime::fromSeconds(seconds, timescale);
        EXPECT_EQ(time.value, expected.value) << seconds;
        EXPECT_EQ(time.timescale, expected.timescale) << seconds;
    }
    // NaN, infinity, and 1e30 s (whose 6e32 ticks exceed the 64-bit range) must all give invalid
    // times.
    EXPECT_FALSE(MediaTime::fromSeconds(NAN, 1).isValid());
    EXPECT_FALSE(MediaTime::fromSeconds(INFINITY, 600).isValid());
    EXPECT_FALSE(MediaTime::fromSeconds(1e30, 600).isValid());
    EXPECT_TRUE(std::isnan(MediaTime::invalid().seconds()));
}

TEST(MediaTime, ArithmeticAndComparisonAreExactAcrossTimescales) {
    EXPECT_EQ(MediaTime::make(1, 2), MediaTime::make(300, 600));
    // 1/3 is 0.3333…, which lies below 0.333334 and above 0.333333. Comparisons must see this
    // difference exactly.
    EXPECT_LT(MediaTime::make(1, 3), MediaTime::make(333334, 1000000));
    EXPECT_GT(MediaTime::make(1, 3), MediaTime::make(333333, 1000000));

    // 1/3 + 1/2 = 2/6 + 3/6 = 5/6, and 5 − 2500/1000 = 2.5 = 5/2.
    const auto sum = MediaTime::make(1, 3) + MediaTime::make(1, 2);
    EXPECT_EQ(sum, MediaTime::make(5, 6));
    EXPECT_EQ(MediaTime::make(5, 1) - MediaTime::make(2500, 1000), MediaTime::make(5, 2));
    EXPECT_FALSE((MediaTime::make(1, 1) + MediaTime::invalid()).isValid());
    // Values that would overflow give an invalid time, not a wrapped one.
    EXPECT_FALSE((MediaTime::make(INT64_MAX, 1) + MediaTime::make(1, 1)).isValid());
}

TEST(MediaTimeRange, EndsAtStartPlusDurationAndKnowsWhenItIsValid) {
    // From start 2 s to end 11/2 = 5.5 s, the duration is 7/2 = 3.5 s, and end() adds it back to
    // the start.
    const auto range = media::MediaTimeRange::fromStartToEnd(MediaTime::make(2, 1), MediaTime::make(11, 2));
    EXPECT_EQ(range.duration, MediaTime::make(7, 2));
    EXPECT_EQ(range.end(), MediaTime::make(11, 2));
    EXPECT_TRUE(range.isValid());
    EXPECT_FALSE(
        media::MediaTimeRange::fromStartToEnd(MediaTime::make(5, 1), MediaTime::make(2, 1)).isValid());
    EXPECT_FALSE((media::MediaTimeRange{MediaTime::invalid(), MediaTime::make(1, 1)}).isValid());
}

} // namespace
