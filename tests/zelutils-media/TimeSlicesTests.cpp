/*
 * Checks zel::getTimeSlices by handing it assets whose only property is a duration and comparing
 * the returned ranges, flattened to whole-second (start, duration) pairs, against expected tables.
 * The table covers exact multiples, short remainders, fractional durations and lengths, and a fine
 * timescale. Further tests check that no slice ends past the asset, that a duration needing more
 * than zel::maximumTimeSliceCount slices yields nothing, and that unusable lengths or durations
 * yield nothing. One test reads a real file whose header has been rewritten to claim an enormous
 * duration, so the cap is also reached through VideoAsset.
 */
#include "TestClip.h"
#include "platform/media/VideoAsset.h"
#include "testing/TemporaryDirectory.h"
#include "zelutils/foundation/media/AssetTimeSlices.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using media::MediaTime;

// An asset of a given duration, without a file behind it.
class TimedAsset final : public media::Asset {
public:
    explicit TimedAsset(MediaTime duration)
        : m_duration(duration) {}
    // The only override, so getTimeSlices sees nothing of this asset but its duration.
    MediaTime duration() const override { return m_duration; }

private:
    MediaTime m_duration;
};

// Slices as (start, duration) pairs of whole seconds.
using Slices = std::vector<std::pair<std::int64_t, std::int64_t>>;

// Both start and duration must come back on timescale 1, so their bare values are whole seconds; a
// range on any other timescale fails here rather than being compared wrongly.
Slices slicesOf(MediaTime duration, double length) {
    Slices result;
    for (const auto& range : zel::getTimeSlices(TimedAsset(duration), length)) {
        EXPECT_EQ(range.start.timescale, 1);
        EXPECT_EQ(range.duration.timescale, 1);
        result.emplace_back(range.start.value, range.duration.value);
    }
    return result;
}

TEST(TimeSlices, CutTheTimelineIntoWholeSecondSlicesDroppingALastSecondOrLess) {
    struct Case {
        const char* what;
        MediaTime duration;
        double length;
        Slices expected;
    };
    // Example: 76/10 is 7.6 s; with 5-second slices the first covers 0 to 5 and the 2.6 s left
    // becomes a 2-second slice, giving {5, 2}. On the fine timescale, 7200/600 is 12 s, which
    // splits into three 4-second slices that still come back on timescale 1.
    for (const auto& [what, duration, length, expected] : std::initializer_list<Case>{
             {"12 s", MediaTime::make(12, 1), 5, {{0, 5}, {5, 5}, {10, 2}}},
             {"10.5 s", MediaTime::make(21, 2), 5, {{0, 5}, {5, 5}}},
             {"3 s", MediaTime::make(3, 1), 5, {{0, 3}}},
             {"1 s", MediaTime::make(1, 1), 5, {}},
             {"exact multiple", MediaTime::make(10, 1), 5, {{0, 5}, {5, 5}}},
             {"remainder just over a second", MediaTime::make(6100, 1000), 5, {{0, 5}, {5, 1}}},
             {"fractional remainder rounds down", MediaTime::make(76, 10), 5, {{0, 5}, {5, 2}}},
             {"fractional length rounds down", MediaTime::make(3, 1), 1.5, {{0, 1}, {1, 1}, {2, 1}}},
             {"fractional length with a remainder",
              MediaTime::make(11, 1),
              2.5,
              {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}}},
             {"one-second slices", MediaTime::make(3, 1), 1, {{0, 1}, {1, 1}, {2, 1}}},
             {"on a fine timescale", MediaTime::make(7200, 600), 4, {{0, 4}, {4, 4}, {8, 4}}},
         }) {
        EXPECT_EQ(slicesOf(duration, length), expected) << what;
    }
}

TEST(TimeSlices, NoSliceReachesPastTheEnd) {
    // Durations from 1.5 s to 43.7 s in tenths are crossed with fractional lengths, so rounding on
    // both sides is checked for overshoot beyond the tabled cases.
    for (const std::int64_t tenths : {15, 30, 76, 99, 100, 101, 121, 437})
        for (const double length : {1.0, 1.5, 1.9, 2.5, 3.3, 5.0, 7.75}) {
            const auto duration = MediaTime::make(tenths, 10);
            for (const auto& range : zel::getTimeSlices(TimedAsset(duration), length))
                EXPECT_LE(range.end(), duration) << tenths / 10.0 << " s in slices of " << length;
        }
}

TEST(TimeSlices, ADurationNeedingMoreSlicesThanTheCapGivesNone) {
    // Exactly the cap's count of one-second slices is allowed, while one more second makes the
    // whole result empty rather than cutting it off at the cap.
    EXPECT_EQ(zel::getTimeSlices(TimedAsset(MediaTime::make(zel::maximumTimeSliceCount, 1)), 1).size(),
              std::size_t(zel::maximumTimeSliceCount));
    EXPECT_TRUE(
        zel::getTimeSlices(TimedAsset(MediaTime::make(zel::maximumTimeSliceCount + 1, 1)), 1).empty());
}

TEST(TimeSlices, AFileClaimingCenturiesGivesNoneInsteadOfExhaustingMemory) {
    testing_support::TemporaryDirectory folder;
    const auto file = folder.path() / "claims.mp4";
    auto written = testing_media::writeTestClip(file, {.seconds = 2, .withAudio = false});
    ASSERT_TRUE(written) << written.error();
    // The clip really lasts 2 s, but its header is rewritten to claim 4'294'967'295 seconds, which
    // is well over a century.
    ASSERT_TRUE(testing_media::claimMovieDuration(file, 4'294'967'295u));

    const auto asset = media::VideoAsset::create(file);
    // Confirms the asset reports the claimed value, so the empty result below comes from the slice
    // cap and not from a failed read.
    ASSERT_EQ(asset->duration(), MediaTime::make(4'294'967'295, 1)) << "the header's claim is the duration";
    EXPECT_TRUE(zel::getTimeSlices(*asset, 1).empty());
}

TEST(TimeSlices, NothingForLengthsOrDurationsThatCannotBeSliced) {
    // 0.5 is below one whole second, so it joins zero, negative, NaN and infinite lengths in
    // yielding nothing, although the same 12-second duration slices fine with a length of 5.
    for (const double length : {0.5, 0.0, -5.0, double(NAN), double(INFINITY)})
        EXPECT_TRUE(slicesOf(MediaTime::make(12, 1), length).empty()) << length;
    // An invalid or negative duration also gives no slices.
    EXPECT_TRUE(slicesOf(MediaTime::invalid(), 5).empty());
    EXPECT_TRUE(slicesOf(MediaTime::make(-12, 1), 5).empty());
}

} // namespace
