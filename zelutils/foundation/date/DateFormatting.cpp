/*
 * Builds a fresh formatter for each call. toString and fromString pair the given pattern with the
 * user's language-only locale and set no zone, so each call follows the device's zone. The two
 * Date factories return configured formatters that the caller owns through shared pointers.
 */
#include "zelutils/foundation/date/DateFormatting.h"

#include "zelutils/foundation/date/CurrentLocale.h"
#include "zelutils/foundation/date/DateFormat.h"

namespace zel {
namespace {

std::shared_ptr<DateFormatter> inUserLanguage(const std::string& pattern) {
    auto formatter = DateFormatter::create();
    formatter->setDateFormat(pattern);
    // The identifier is read again on each call, so a change of the user's locale reaches the next
    // toString or fromString; "de_AT" gives "de".
    formatter->setLocale(languageOnlyLocaleIdentifier());
    return formatter;
}

} // namespace

std::string toString(foundation::Date date, const std::string& pattern) {
    return inUserLanguage(pattern)->string(date);
}

std::optional<foundation::Date> fromString(foundation::Date, const std::string& text,
                                           const std::string& pattern) {
    return inUserLanguage(pattern)->date(text);
}

std::shared_ptr<DateFormatter> Date::createGMTDateFormatter() {
    auto formatter = DateFormatter::create();
    // get() copies the pattern under the setting's lock, once, when the formatter is made.
    formatter->setDateFormat(DateFormat::fullDate.get());
    formatter->setTimeZone("GMT");
    return formatter;
}

std::shared_ptr<DateComponentsFormatter> Date::createTimerDateComponentsFormatter() {
    auto formatter = DateComponentsFormatter::create();
    formatter->setAllowedUnits(CalendarUnit::minute | CalendarUnit::second);
    formatter->setUnitsStyle(DateComponentsFormatter::UnitsStyle::positional);
    formatter->setZeroFormattingBehavior(DateComponentsFormatter::ZeroFormattingBehavior::pad);
    return formatter;
}

} // namespace zel
