#include "platform/foundation/Calendar.h"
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
