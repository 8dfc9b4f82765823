#include "platform/foundation/time/Calendar.h"
#include "testing/TemporaryDirectory.h"

#include <ctime>
#include <gtest/gtest.h>

using namespace foundation;
using namespace std::chrono;

namespace {

Date utc(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    return sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute) + seconds(second);
}

struct MidnightCase {
    const char* zone;
    Date now;
    Date expectedStartOfDay;
    Date expectedNextMidnight;
};

} // namespace

// Berlin: CET is UTC+1, CEST is UTC+2 (clocks go forward on 29 March 2026
// and back on 25 October 2026). New York: EST UTC-5, EDT UTC-4 (8 March 2026).
TEST(Calendar, StartOfDayAndNextMidnightFollowTheLocalCalendar) {
    const MidnightCase cases[] = {
        // 23:59:59 local asks for the midnight one second later.
        {"Europe/Berlin", utc(2026, 6, 10, 21, 59, 59), utc(2026, 6, 9, 22, 0, 0),
         utc(2026, 6, 10, 22, 0, 0)},
        // Exactly midnight: the day that begins now, and the next one a day later.
        {"Europe/Berlin", utc(2026, 6, 10, 22, 0, 0), utc(2026, 6, 10, 22, 0, 0), utc(2026, 6, 11, 22, 0, 0)},
        // The day of the spring change has 23 hours: next midnight is 23 h after the last.
        {"Europe/Berlin", utc(2026, 3, 29, 10, 0, 0), utc(2026, 3, 28, 23, 0, 0), utc(2026, 3, 29, 22, 0, 0)},
        // The day of the autumn change has 25 hours.
        {"Europe/Berlin", utc(2026, 10, 25, 10, 0, 0), utc(2026, 10, 24, 22, 0, 0),
         utc(2026, 10, 25, 23, 0, 0)},
        {"America/New_York", utc(2026, 3, 8, 12, 0, 0), utc(2026, 3, 8, 5, 0, 0), utc(2026, 3, 9, 4, 0, 0)},
        {"UTC", utc(2024, 12, 31, 23, 59, 59), utc(2024, 12, 31, 0, 0, 0), utc(2025, 1, 1, 0, 0, 0)},
        // Month and year boundaries carry instead of wrapping.
        {"UTC", utc(2025, 2, 28, 8, 0, 0), utc(2025, 2, 28, 0, 0, 0), utc(2025, 3, 1, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        const auto calendar = Calendar::inTimeZone(c.zone);
        const auto start = calendar.startOfDay(c.now);
        EXPECT_EQ(start, c.expectedStartOfDay) << c.zone;
        EXPECT_EQ(calendar.addingDays(1, start), c.expectedNextMidnight) << c.zone;
    }
}

TEST(Calendar, AutoupdatingCalendarFollowsTheZoneOfTheDevice) {
    const Date noon = utc(2026, 1, 15, 12, 0, 0);
    {
        testing_support::ScopedEnvironmentVariable zone("TZ", "Asia/Tokyo");
        EXPECT_EQ(Calendar::autoupdatingCurrent().timeZoneId(), "Asia/Tokyo");
        EXPECT_EQ(Calendar::autoupdatingCurrent().startOfDay(noon), utc(2026, 1, 14, 15, 0, 0));
    }
    testing_support::ScopedEnvironmentVariable zone("TZ", "America/Los_Angeles");
    EXPECT_EQ(Calendar::autoupdatingCurrent().startOfDay(noon), utc(2026, 1, 15, 8, 0, 0));
}

// The system's zone is read again only when its file changes; a zone loaded
// from TZ by other code in between must not stay in its place.
TEST(Calendar, AutoupdatingCalendarReturnsToTheSystemZoneAfterOtherCodeUsedTz) {
    const Date noon = utc(2026, 1, 15, 12, 0, 0);
    testing_support::ScopedEnvironmentVariable unset("TZ", nullptr);
    const Date systemMidnight = Calendar::autoupdatingCurrent().startOfDay(noon);
    for (const char* zone : {"Asia/Tokyo", "America/Los_Angeles"}) {
        {
            testing_support::ScopedEnvironmentVariable other("TZ", zone);
            tzset();
        }
        EXPECT_EQ(Calendar::autoupdatingCurrent().startOfDay(noon), systemMidnight) << zone;
    }
}

TEST(Calendar, AddingDaysKeepsTheLocalTimeAcrossAChange) {
    const auto berlin = Calendar::inTimeZone("Europe/Berlin");
    // 12:00 CET on 28 March plus one day is 12:00 CEST: 23 hours later.
    EXPECT_EQ(berlin.addingDays(1, utc(2026, 3, 28, 11, 0, 0)), utc(2026, 3, 29, 10, 0, 0));
    EXPECT_EQ(berlin.addingDays(-1, utc(2026, 3, 29, 10, 0, 0)), utc(2026, 3, 28, 11, 0, 0));
}
