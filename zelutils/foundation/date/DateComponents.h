#pragma once

#include "platform/foundation/OptionSet.h"

#include <cstdint>
#include <optional>

namespace zel {

// The calendar units a duration can be told in, largest first.
enum class CalendarUnit : unsigned {
    year = 1u << 0,
    month = 1u << 1,
    weekOfYear = 1u << 2,
    day = 1u << 3,
    hour = 1u << 4,
    minute = 1u << 5,
    second = 1u << 6,
};

} // namespace zel

template <> inline constexpr bool foundation::enableOptionSetMembers<zel::CalendarUnit> = true;

namespace zel {

// A set of calendar units; empty means "the formatter's default".
using CalendarUnits = foundation::OptionSet<CalendarUnit>;

using foundation::operator|;

inline constexpr CalendarUnit allCalendarUnits[] = {
    CalendarUnit::year, CalendarUnit::month,  CalendarUnit::weekOfYear, CalendarUnit::day,
    CalendarUnit::hour, CalendarUnit::minute, CalendarUnit::second};

// A duration split into calendar units; a unit that was not computed is absent.
struct DateComponents {
    std::optional<std::int64_t> year;
    std::optional<std::int64_t> month;
    std::optional<std::int64_t> weekOfYear;
    std::optional<std::int64_t> day;
    std::optional<std::int64_t> hour;
    std::optional<std::int64_t> minute;
    std::optional<std::int64_t> second;

    std::optional<std::int64_t>& value(CalendarUnit unit);
    const std::optional<std::int64_t>& value(CalendarUnit unit) const;

    bool operator==(const DateComponents&) const = default;
};

inline std::optional<std::int64_t>& DateComponents::value(CalendarUnit unit) {
    return const_cast<std::optional<std::int64_t>&>(static_cast<const DateComponents&>(*this).value(unit));
}

inline const std::optional<std::int64_t>& DateComponents::value(CalendarUnit unit) const {
    switch (unit) {
    case CalendarUnit::year:
        return year;
    case CalendarUnit::month:
        return month;
    case CalendarUnit::weekOfYear:
        return weekOfYear;
    case CalendarUnit::day:
        return day;
    case CalendarUnit::hour:
        return hour;
    case CalendarUnit::minute:
        return minute;
    case CalendarUnit::second:
        break;
    }
    return second;
}

} // namespace zel
