/*
 * Turns calendar components, or a span of seconds, into text using a formatter's allowed units,
 * style, zero behaviour, unit limit and locale. formatComponents chooses the fields to show and
 * then hands them either to positional, which joins numbers with colons, or to measured, which has
 * ICU's MeasureFormat write unit names for the locale. formatInterval first splits the seconds
 * into components by walking a GMT Gregorian calendar forward from a fixed reference date, so
 * month and year lengths come from that calendar.
 */
#include "zelutils/foundation/date/DateComponentsFormatter.h"

#include "zelutils/foundation/icu/CalendarDifference.h"
#include "zelutils/foundation/icu/Operations.h"

#include <cstdlib>
#include <fmt/format.h>
#include <unicode/gregocal.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <vector>

namespace zel::engine {
namespace {

struct Field {
    CalendarUnit unit;
    std::int64_t value;
};

// Seconds are also the fallback for any value outside the listed cases, since only the second case
// breaks out to the final return.
icu::MeasureUnit measureUnitOf(CalendarUnit unit) {
    switch (unit) {
    case CalendarUnit::year:
        return icu::MeasureUnit::getYear();
    case CalendarUnit::month:
        return icu::MeasureUnit::getMonth();
    case CalendarUnit::weekOfYear:
        return icu::MeasureUnit::getWeek();
    case CalendarUnit::day:
        return icu::MeasureUnit::getDay();
    case CalendarUnit::hour:
        return icu::MeasureUnit::getHour();
    case CalendarUnit::minute:
        return icu::MeasureUnit::getMinute();
    case CalendarUnit::second:
        break;
    }
    return icu::MeasureUnit::getSecond();
}

// One negative field makes the whole text negative, and every field is then written by magnitude;
// only the first field depends on pad for its two-digit width. Example: hour 1, minute 5, second
// -3 without pad gives "-1:05:03".
std::optional<std::string> positional(const std::vector<Field>& fields, bool pad) {
    if (fields.empty())
        return std::nullopt;
    bool negative = false;
    for (const auto& field : fields)
        negative = negative || field.value < 0;
    std::string text = negative ? "-" : "";
    for (std::size_t index = 0; index < fields.size(); ++index) {
        const auto magnitude = std::llabs(fields[index].value);
        if (index > 0)
            text += ':';
        text += (pad || index > 0) ? fmt::format("{:02}", magnitude) : fmt::format("{}", magnitude);
    }
    return text;
}

// Returns nullopt if ICU cannot build the format for the locale, cannot build any one measure, or
// cannot format the measures together.
std::optional<std::string> measured(const std::vector<Field>& fields, UMeasureFormatWidth width,
                                    const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::MeasureFormat format(icu::Locale(locale.c_str()), width, status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::vector<icu::Measure> measures;
    for (const auto& field : fields) {
        // clone() gives the Measure a heap copy of the unit, which the Measure adopts and owns.
        measures.emplace_back(icu::Formattable(field.value), measureUnitOf(field.unit).clone(), status);
        if (U_FAILURE(status))
            return std::nullopt;
    }
    icu::UnicodeString formatted;
    icu::FieldPosition position;
    format.formatMeasures(measures.data(), std::int32_t(measures.size()), formatted, position, status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::string text;
    return formatted.toUTF8String(text);
}

} // namespace

std::optional<std::string> formatComponents(const DateComponentsFormatter& formatter,
                                            const DateComponents& components) {
    using UnitsStyle = DateComponentsFormatter::UnitsStyle;
    const auto allowedUnits = formatter.allowedUnits();
    const auto unitsStyle = formatter.unitsStyle();
    const bool pad =
        formatter.zeroFormattingBehavior() == DateComponentsFormatter::ZeroFormattingBehavior::pad;
    std::vector<Field> candidates;
    // An empty allowed set admits every unit; a unit becomes a candidate only when the components
    // carry a value for it.
    for (const auto unit : allCalendarUnits)
        if ((allowedUnits.empty() || allowedUnits.contains(unit)) && components.value(unit))
            candidates.push_back({unit, *components.value(unit)});
    if (candidates.empty())
        return std::nullopt;

    std::vector<Field> shown;
    for (const auto& field : candidates) {
        const bool leading = shown.empty();
        // A zero is kept when pad is on, and in positional style once an earlier field has been
        // kept. Example: hour 1, minute 0, second 7 keeps all three and gives "1:00:07"
        // positionally, while other styles drop the minute.
        if (field.value != 0 || pad || (unitsStyle == UnitsStyle::positional && !leading))
            shown.push_back(field);
    }
    // Nothing but zeros: tell it in the smallest unit.
    if (shown.empty())
        shown.push_back(candidates.back());
    // The limit keeps the first fields and drops the rest, and zero or below means no limit; for
    // example, a maximum of 1 with hour 1 and minute 5 keeps only the hour.
    if (const int maximum = formatter.maximumUnitCount(); maximum > 0 && shown.size() > std::size_t(maximum))
        shown.resize(std::size_t(maximum));

    if (unitsStyle == UnitsStyle::positional)
        return positional(shown, pad);
    // Without a locale of the formatter's own, the environment's locale is used.
    const std::string locale = formatter.locale().value_or(currentLocaleIdentifier());
    return measured(shown, unitsStyle == UnitsStyle::full ? UMEASFMT_WIDTH_WIDE : UMEASFMT_WIDTH_SHORT,
                    locale);
}

std::optional<std::string> formatInterval(const DateComponentsFormatter& formatter,
                                          std::chrono::seconds interval) {
    constexpr UDate referenceDate = 978307200000.0; // 2001-01-01 00:00:00 GMT
    UErrorCode status = U_ZERO_ERROR;
    // GMT has no daylight-saving shifts, so none can distort the split.
    icu::GregorianCalendar calendar(icu::TimeZone::getGMT()->clone(), status);
    calendar.setTime(referenceDate, status);
    if (U_FAILURE(status))
        return std::nullopt;
    // Without allowed units, the split uses year through second and leaves weeks out.
    const CalendarUnits units = formatter.allowedUnits().empty()
                                    ? CalendarUnit::year | CalendarUnit::month | CalendarUnit::day |
                                          CalendarUnit::hour | CalendarUnit::minute | CalendarUnit::second
                                    : formatter.allowedUnits();
    // Example: an interval of 90 seconds puts the end at the reference date plus 90000 ms; a
    // negative interval puts it before the reference.
    const UDate end = referenceDate + double(interval.count()) * 1000.0;
    return formatComponents(formatter, detail::componentsUntil(calendar, end, units));
}

} // namespace zel::engine
