#include "platform/foundation/time/LocalTimeCalendar.h"

#include "platform/foundation/time/LocalZone.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <vector>

namespace foundation {

namespace {

using Seconds = std::chrono::seconds;
constexpr std::int64_t secondsPerDay = 24 * 60 * 60;
constexpr std::int64_t secondsPerHour = 60 * 60;

// Well beyond any offset a zone has had from UTC (under 16 hours): the instant
// at which a local clock reads a given time lies within this distance of it.
constexpr std::int64_t widestOffset = 26 * secondsPerHour;

// Offset from UTC in force at `instant`; none where the C library cannot
// represent the time.
std::optional<std::int64_t> offsetAt(std::int64_t instant) {
    const auto value = static_cast<std::time_t>(instant);
    std::tm local{};
    if (!localtime_r(&value, &local))
        return std::nullopt;
    return local.tm_gmtoff;
}

std::int64_t floorModulo(std::int64_t value, std::int64_t divisor) {
    const auto remainder = value % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

std::optional<std::int64_t> secondOfLocalDay(std::int64_t instant) {
    const auto offset = offsetAt(instant);
    if (!offset)
        return std::nullopt;
    return floorModulo(instant + *offset, secondsPerDay);
}

// The latest change of offset at or before `instant`, as ICU looks it up to
// land a skipped wall time on the first moment after the gap. Zones change
// offset at whole seconds and never twice within an hour, so an hourly walk
// back followed by halving finds it; none within two days means none at all.
std::optional<std::int64_t> latestTransitionAtOrBefore(std::int64_t instant) {
    const auto current = offsetAt(instant);
    if (!current)
        return std::nullopt;
    std::int64_t later = instant;
    for (int hour = 0; hour < 48; ++hour) {
        const std::int64_t earlier = later - (hour == 0 ? 1 : secondsPerHour);
        const auto offset = offsetAt(earlier);
        if (!offset)
            return std::nullopt;
        if (*offset != *current) {
            std::int64_t before = earlier;
            std::int64_t after = later;
            while (after - before > 1) {
                const std::int64_t middle = before + (after - before) / 2;
                const auto middleOffset = offsetAt(middle);
                if (!middleOffset)
                    return std::nullopt;
                (*middleOffset == *current ? after : before) = middle;
            }
            return after;
        }
        later = earlier;
    }
    return std::nullopt;
}

// The instant at which the local clock reads `wall` (seconds from 1970 as if
// local time were UTC). A wall time that repeats resolves to its later
// occurrence and one that a zone skips to the transition that skips it: ICU's
// defaults, with skipped times moved forward to the next valid one.
std::optional<std::int64_t> instantOfWallTime(std::int64_t wall) {
    // Every offset in force within a day and a bit of `wall`, sampled often
    // enough that none lasting six hours is missed: real offsets last months.
    std::vector<std::int64_t> offsets;
    for (std::int64_t probe = wall - widestOffset; probe <= wall + widestOffset;
         probe += 6 * secondsPerHour) {
        const auto offset = offsetAt(probe);
        if (!offset)
            return std::nullopt;
        if (std::find(offsets.begin(), offsets.end(), *offset) == offsets.end())
            offsets.push_back(*offset);
    }
    std::optional<std::int64_t> latest;
    for (const auto offset : offsets) {
        const std::int64_t candidate = wall - offset;
        if (offsetAt(candidate) == offset && (!latest || candidate > *latest))
            latest = candidate;
    }
    if (latest)
        return latest;

    // Skipped: the local clock jumps over `wall` at one instant. Before it the
    // clock reads less, from it on more; halve the interval down to it.
    std::int64_t before = wall - widestOffset;
    std::int64_t after = wall + widestOffset;
    while (after - before > 1) {
        const std::int64_t middle = before + (after - before) / 2;
        const auto offset = offsetAt(middle);
        if (!offset)
            return std::nullopt;
        (middle + *offset < wall ? before : after) = middle;
    }
    return after;
}

struct SplitDate {
    std::int64_t seconds;
    Date::duration fraction;
};

SplitDate split(Date date) {
    const auto seconds = std::chrono::floor<Seconds>(date.time_since_epoch());
    return {seconds.count(), date.time_since_epoch() - seconds};
}

// None where the instant is beyond what a `Date` holds.
std::optional<Date> join(std::int64_t seconds, Date::duration fraction) {
    using Limits = std::numeric_limits<Date::rep>;
    constexpr auto ticksPerSecond = std::chrono::duration_cast<Date::duration>(Seconds(1)).count();
    if (seconds > Limits::max() / ticksPerSecond - 1 || seconds < Limits::min() / ticksPerSecond + 1)
        return std::nullopt;
    return Date(std::chrono::duration_cast<Date::duration>(Seconds(seconds)) + fraction);
}

} // namespace

std::optional<Date> LocalTimeCalendar::startOfDay(Date date) {
    updateLocalZone();
    const auto instant = split(date).seconds;
    const auto value = static_cast<std::time_t>(instant);
    std::tm local{};
    if (!localtime_r(&value, &local))
        return std::nullopt;
    const auto day = std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
    const auto midnight =
        instantOfWallTime(std::chrono::sys_days(day).time_since_epoch().count() * secondsPerDay);
    if (!midnight)
        return std::nullopt;
    return join(*midnight, Date::duration::zero());
}

// ICU's way of adding days, which this mirrors step by step: whole days of
// 24 hours, then the difference of the offsets before and after (within a
// day) to bring the local time of day back; when that time of day does not
// exist on the target day, the most recent transition instead.
std::optional<Date> LocalTimeCalendar::addingDays(int days, Date date) {
    updateLocalZone();
    const auto [start, fraction] = split(date);
    const auto startOffset = offsetAt(start);
    if (!startOffset)
        return std::nullopt;
    const std::int64_t timeOfDay = floorModulo(start + *startOffset, secondsPerDay);

    const std::int64_t moved = start + static_cast<std::int64_t>(days) * secondsPerDay;
    const auto movedOffset = offsetAt(moved);
    if (!movedOffset)
        return std::nullopt;
    if (floorModulo(moved + *movedOffset, secondsPerDay) == timeOfDay || *movedOffset == *startOffset)
        return join(moved, fraction);

    const std::int64_t difference = *startOffset - *movedOffset;
    // Truncating remainder: a shift keeps the sign of the difference.
    const std::int64_t shift = difference % secondsPerDay;
    const std::int64_t shifted = moved + shift;
    if (shift != 0) {
        const auto shiftedTimeOfDay = secondOfLocalDay(shifted);
        if (!shiftedTimeOfDay)
            return std::nullopt;
        if (*shiftedTimeOfDay == timeOfDay)
            return join(shifted, fraction);
    }
    if (const auto transition = latestTransitionAtOrBefore(shift > 0 ? shifted : moved))
        return join(*transition, Date::duration::zero());
    return join(moved, fraction);
}

} // namespace foundation
