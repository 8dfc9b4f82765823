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

// Every unit, largest first.
inline constexpr CalendarUnit allCalendarUnits[] = {
    CalendarUnit::year, CalendarUnit::month,  CalendarUnit::weekOfYear, CalendarUnit::day,
    CalendarUnit::hour, CalendarUnit::minute, CalendarUnit::second};

// A duration split into calendar units; a unit that was not computed is absent.
struct DateComponents {
    // Whole years.
    std::optional<std::int64_t> year;
    // Whole months.
    std::optional<std::int64_t> month;
    // Whole weeks.
    std::optional<std::int64_t> weekOfYear;
    // Whole days.
    std::optional<std::int64_t> day;
    // Whole hours.
    std::optional<std::int64_t> hour;
    // Whole minutes.
    std::optional<std::int64_t> minute;
    // Whole seconds.
    std::optional<std::int64_t> second;

    // The field of `unit`, to read or set.
    std::optional<std::int64_t>& value(CalendarUnit unit);
    // The field of `unit`.
    const std::optional<std::int64_t>& value(CalendarUnit unit) const;

    // Same units present, with the same values.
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
