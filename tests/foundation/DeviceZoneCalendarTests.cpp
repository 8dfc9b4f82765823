#include "platform/foundation/time/Calendar.h"
#include "testing/TemporaryDirectory.h"

#include <ctime>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <vector>

using namespace foundation;
using namespace std::chrono;

namespace {

// The process's zone for the life of the object; the C library's own state
// follows the variable back afterwards.
class ScopedProcessZone {
public:
    explicit ScopedProcessZone(const char* zone) {
        m_variable.emplace("TZ", zone);
        tzset();
    }
    ~ScopedProcessZone() {
        m_variable.reset();
        tzset();
    }
    ScopedProcessZone(const ScopedProcessZone&) = delete;
    ScopedProcessZone& operator=(const ScopedProcessZone&) = delete;

private:
    std::optional<testing_support::ScopedEnvironmentVariable> m_variable;
};

long offsetAt(sys_seconds instant) {
    const std::time_t value = instant.time_since_epoch().count();
    std::tm local{};
    localtime_r(&value, &local);
    return local.tm_gmtoff;
}

// Every change of offset between `from` and `to` in the process's zone.
std::vector<sys_seconds> transitionsBetween(sys_seconds from, sys_seconds to) {
    std::vector<sys_seconds> found;
    for (auto hour = from; hour < to; hour += hours(1)) {
        if (offsetAt(hour) == offsetAt(hour + hours(1)))
            continue;
        auto before = hour;
        auto after = hour + hours(1);
        while (after - before > seconds(1)) {
            const auto middle = before + (after - before) / 2;
            (offsetAt(middle) == offsetAt(hour) ? before : after) = middle;
        }
        found.push_back(after);
    }
    return found;
}

struct ZoneYears {
    const char* zone;
    int from;
    int to;
};

const int dayCounts[] = {-1, 1, 7, 400};

// Instants that reach each transition of the zone: an uneven stride over the
// years (every time of day comes up), and a fine comb around each transition
// and around the instants from which a day count lands on it.
std::vector<sys_seconds> instantsToCompare(const ZoneYears& span) {
    const sys_seconds from{sys_days(year(span.from) / 1 / 1)};
    const sys_seconds to{sys_days(year(span.to) / 1 / 1)};
    std::vector<sys_seconds> instants;
    for (auto instant = from; instant < to; instant += hours(3) + minutes(7) + seconds(13))
        instants.push_back(instant);
    for (const auto transition : transitionsBetween(from, to)) {
        std::vector<sys_seconds> landings{transition, transition - days(1), transition + days(1)};
        for (const int count : dayCounts)
            landings.push_back(transition - days(count));
        for (const auto landing : landings) {
            for (int step = -18; step <= 18; ++step)
                instants.push_back(landing + minutes(10 * step));
            instants.push_back(landing - seconds(1));
            instants.push_back(landing + seconds(1));
        }
    }
    return instants;
}

std::string describe(Date date) {
    std::ostringstream text;
    text << time_point_cast<seconds>(date).time_since_epoch().count();
    return text.str();
}

// Zones that skip or repeat midnight (Sao Paulo, Havana, Beirut, Santiago),
// ordinary ones, and two that skipped a whole day by crossing the date line.
TEST(DeviceZoneCalendar, AnswersAsTheCalendarFixedToTheSameZone) {
    const ZoneYears spans[] = {
        {"America/Sao_Paulo", 2016, 2020}, {"America/Havana", 2014, 2021},
        {"Asia/Beirut", 2014, 2021},       {"America/Santiago", 2014, 2022},
        {"Europe/Berlin", 2024, 2028},     {"America/New_York", 2024, 2028},
        {"Pacific/Apia", 2010, 2014},      {"Pacific/Kiritimati", 1993, 1997},
    };
    for (const auto& span : spans) {
        const ScopedProcessZone zone(span.zone);
        const auto device = Calendar::autoupdatingCurrent();
        const auto fixed = Calendar::inTimeZone(span.zone);
        int mismatches = 0;
        std::ostringstream firstMismatches;
        const auto note = [&](const char* operation, Date instant, const auto& libc, const auto& icu) {
            if (++mismatches <= 5)
                firstMismatches << "\n  " << operation << " at " << describe(instant) << ": "
                                << describe(libc) << " instead of " << describe(icu);
        };
        for (const auto instant : instantsToCompare(span)) {
            const Date date = instant;
            if (device.startOfDay(date) != fixed.startOfDay(date))
                note("startOfDay", date, device.startOfDay(date), fixed.startOfDay(date));
            for (const int count : dayCounts) {
                const auto libc = device.addingDays(count, date);
                const auto icu = fixed.addingDays(count, date);
                ASSERT_TRUE(libc && icu) << span.zone << " " << describe(date);
                if (*libc != *icu)
                    note(count == -1  ? "addingDays(-1)"
                         : count == 1 ? "addingDays(1)"
                         : count == 7 ? "addingDays(7)"
                                      : "addingDays(400)",
                         date, *libc, *icu);
            }
        }
        EXPECT_EQ(mismatches, 0) << span.zone << firstMismatches.str();
    }
}

} // namespace

namespace {

Date utc(int year, unsigned month, unsigned day, int hour, int minute = 0) {
    return sys_days(std::chrono::year(year) / month / day) + hours(hour) + minutes(minute);
}

struct ResolutionCase {
    const char* what;
    const char* zone;
    Date date;
    Date expectedStartOfDay;
    Date expectedNextDay;
};

} // namespace

// What both calendars answer where the local clock skips or repeats midnight
// or a whole day; the sweep above shows they agree everywhere else too.
TEST(DeviceZoneCalendar, ResolvesSkippedAndRepeatedMidnights) {
    const ResolutionCase cases[] = {
        // 00:00 -03 became 01:00 -02: the day begins at 01:00, and a day
        // later is 01:00 again, not midnight.
        {"skipped midnight", "America/Sao_Paulo", utc(2018, 11, 4, 15), utc(2018, 11, 4, 3),
         utc(2018, 11, 5, 3)},
        // 01:00 CDT went back to 00:00 CST: midnight came twice, and the
        // later one counts, even within the first pass of that hour.
        {"repeated midnight", "America/Havana", utc(2014, 11, 2, 12), utc(2014, 11, 2, 5),
         utc(2014, 11, 3, 5)},
        {"first pass of a repeated midnight", "America/Havana", utc(2014, 11, 2, 4, 30), utc(2014, 11, 2, 5),
         utc(2014, 11, 3, 5)},
        // 29 December 2011 was followed by the 31st.
        {"day after a skipped day", "Pacific/Apia", utc(2011, 12, 30, 22), utc(2011, 12, 30, 10),
         utc(2011, 12, 31, 10)},
        {"day before a skipped day", "Pacific/Apia", utc(2011, 12, 29, 22), utc(2011, 12, 29, 10),
         utc(2011, 12, 30, 10)},
    };
    for (const auto& c : cases) {
        const ScopedProcessZone zone(c.zone);
        for (const auto& calendar : {Calendar::autoupdatingCurrent(), Calendar::inTimeZone(c.zone)}) {
            const Date start = calendar.startOfDay(c.date);
            EXPECT_EQ(start, c.expectedStartOfDay) << c.what;
            EXPECT_EQ(calendar.addingDays(1, start), c.expectedNextDay) << c.what;
        }
    }
}
