/*
 * Tests getElapsedTime, which names how long ago a date was in the largest unit that counts at
 * least one whole step. The table fixture pins UTC and US English and passes a ManualClock fixed
 * at now. The language tests set LC_ALL directly. One of them installs a manual clock process-wide
 * and clears it again so later tests are unaffected.
 */
#include "platform/foundation/time/ManualClock.h"
#include "testing/CaseNames.h"
#include "testing/TemporaryDirectory.h"
#include "zelutils/foundation/date/ElapsedTime.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using testing_support::ScopedEnvironmentVariable;

const foundation::Date now = sys_days{year{2025} / June / 15} + 12h;

struct ElapsedCase {
    foundation::Date date;
    const char* expected;
};

class ElapsedTime : public testing::TestWithParam<ElapsedCase> {
protected:
    ScopedEnvironmentVariable m_zone{"TZ", "UTC"};
    ScopedEnvironmentVariable m_all{"LC_ALL", nullptr};
    ScopedEnvironmentVariable m_time{"LC_TIME", nullptr};
    ScopedEnvironmentVariable m_lang{"LANG", "en_US.UTF-8"};
};

TEST_P(ElapsedTime, TellsTheLargestUnitThatCountsAtLeastOne) {
    // The clock is passed explicitly, so the result does not depend on real time.
    const auto clock = foundation::ManualClock::create(now);
    EXPECT_EQ(zel::getElapsedTime(GetParam().date, *clock), GetParam().expected);
}

// Counts are truncated, not rounded: 6 days 23 hours gives "6 days" and 90 minutes gives "1 hr". A
// date three days ahead gives "-3 days".
INSTANTIATE_TEST_SUITE_P(
    Table, ElapsedTime,
    testing::Values(ElapsedCase{sys_days{year{2024} / March / 10} + 12h, "1 yr"}, // 1 year 3 months
                    ElapsedCase{sys_days{year{2022} / June / 16} + 12h, "2 yrs"},
                    ElapsedCase{sys_days{year{2025} / April / 1} + 12h, "2 mths"},
                    ElapsedCase{now - days(17), "2 wks"}, // 2 weeks 3 days
                    ElapsedCase{now - days(6) - 23h, "6 days"}, ElapsedCase{now - 90min, "1 hr"},
                    ElapsedCase{now - 59min - 59s, "59 min"},
                    // Below a minute and in the future no unit qualifies: the
                    // formatter's default units tell it.
                    ElapsedCase{now - 30s, "0 min"}, ElapsedCase{now + days(3), "-3 days"},
                    ElapsedCase{now + 10s, "0 min"}),
    [](const auto& info) {
        // The direction suffix is needed because "0 min" is expected for both a past and a future
        // date, and test names must be unique.
        return testing_support::readableName({info.param.expected}) +
               (info.param.date <= now ? "__past" : "__future");
    });

TEST(ElapsedTimeLanguage, SpeaksTheUsersLanguage) {
    ScopedEnvironmentVariable zone("TZ", "UTC");
    ScopedEnvironmentVariable all("LC_ALL", "de_CH.UTF-8");
    const auto clock = foundation::ManualClock::create(now);
    // LC_ALL outranks LANG, so the Swiss German locale gives the German abbreviation for 14 days.
    EXPECT_EQ(zel::getElapsedTime(now - days(14), *clock), "2 Wo.");
}

TEST(ElapsedTimeLanguage, ReadsTheCurrentClockByDefault) {
    ScopedEnvironmentVariable zone("TZ", "UTC");
    ScopedEnvironmentVariable all("LC_ALL", "en_US.UTF-8");
    // With no clock argument the current clock is read; 49 hours is 2 days 1 hour, which gives "2
    // days".
    EXPECT_EQ(zel::getElapsedTime(system_clock::now() - hours(49)), "2 days");
    foundation::Clock::install(foundation::ManualClock::create(now));
    EXPECT_EQ(zel::getElapsedTime(now - days(14)), "2 wks");
    // Installing nullptr undoes the manual clock before the test ends.
    foundation::Clock::install(nullptr);
}

} // namespace
