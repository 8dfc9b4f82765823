/*
 * Describes how long ago a date was as a single abbreviated unit in the environment's language. A
 * calendar is set to the date in the device's zone, and componentsUntil splits the time from there
 * up to the clock's now. The formatter is then restricted to the first unit whose value is at
 * least 1.
 */
#include "zelutils/foundation/date/DateComponentsFormatter.h"
#include "zelutils/foundation/icu/CalendarDifference.h"
#include "zelutils/foundation/icu/IcuDate.h"
#include "zelutils/foundation/icu/Operations.h"

#include <unicode/calendar.h>

namespace zel::engine {

// Reads now from the current clock; the overload below accepts any clock.
std::optional<std::string> elapsedTime(foundation::Date date) {
    return elapsedTime(date, *foundation::Clock::current());
}

std::optional<std::string> elapsedTime(foundation::Date date, const foundation::Clock& clock) {
    const std::string language = languageOnlyLocaleIdentifier();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
        detail::timeZoneOrDevice(std::nullopt).release(), icu::Locale(language.c_str()), status));
    if (U_FAILURE(status))
        return std::nullopt;
    calendar->setTime(detail::toIcu(date), status);
    if (U_FAILURE(status))
        return std::nullopt;

    // Seconds are left out, so for less than a minute no unit passes the loop below and the
    // formatter keeps the allowed units it was created with.
    const CalendarUnits measured = CalendarUnit::year | CalendarUnit::month | CalendarUnit::weekOfYear |
                                   CalendarUnit::day | CalendarUnit::hour | CalendarUnit::minute;
    const DateComponents components =
        detail::componentsUntil(*calendar, detail::toIcu(clock.now()), measured);

    auto formatter = DateComponentsFormatter::create();
    formatter->setUnitsStyle(DateComponentsFormatter::UnitsStyle::abbreviated);
    formatter->setMaximumUnitCount(1);
    formatter->setLocale(language);
    // Allows only the first unit, in allCalendarUnits order, whose value is 1 or more; together
    // with a maximum of one unit, the text names that single unit. Negative values, as for a date
    // in the future, never pass this test.
    for (const auto unit : allCalendarUnits) {
        if (const auto& value = components.value(unit); value && *value >= 1) {
            formatter->setAllowedUnits(unit);
            break;
        }
    }
    return formatComponents(*formatter, components);
}

} // namespace zel::engine
