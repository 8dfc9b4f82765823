/*
 * Measures the span from a calendar's current time to a target in chosen units. ICU is asked for
 * each requested field's difference in the order allCalendarUnits lists them, and each call moves
 * the calendar on, so later units count only what remains.
 */
#include "zelutils/foundation/icu/CalendarDifference.h"

namespace zel::detail {
namespace {

UCalendarDateFields fieldOf(CalendarUnit unit) {
    switch (unit) {
    case CalendarUnit::year:
        return UCAL_YEAR;
    case CalendarUnit::month:
        return UCAL_MONTH;
    case CalendarUnit::weekOfYear:
        return UCAL_WEEK_OF_YEAR;
    case CalendarUnit::day:
        return UCAL_DATE;
    case CalendarUnit::hour:
        return UCAL_HOUR_OF_DAY;
    case CalendarUnit::minute:
        return UCAL_MINUTE;
    case CalendarUnit::second:
        // Seconds, and any unit the switch does not name, map to UCAL_SECOND.
        break;
    }
    return UCAL_SECOND;
}

} // namespace

DateComponents componentsUntil(icu::Calendar& calendar, UDate to, CalendarUnits units) {
    DateComponents components;
    for (const auto unit : allCalendarUnits) {
        if (!units.contains(unit))
            continue;
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t difference = calendar.fieldDifference(to, fieldOf(unit), status);
        if (U_SUCCESS(status))
            components.value(unit) = difference;
    }
    return components;
}

} // namespace zel::detail
