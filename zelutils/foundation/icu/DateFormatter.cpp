/*
 * Formats and parses dates with an ICU SimpleDateFormat built on every call from a DateFormatter's
 * pattern, locale and time zone. Both formatDate and parseDate go through makeFormat, and when ICU
 * rejects the pattern, formatting yields an empty string and parsing yields nullopt.
 */
#include "zelutils/foundation/date/DateFormatter.h"

#include "zelutils/foundation/icu/IcuDate.h"
#include "zelutils/foundation/icu/Operations.h"

#include <unicode/smpdtfmt.h>

namespace zel::engine {
namespace {

std::unique_ptr<icu::SimpleDateFormat> makeFormat(const DateFormatter& formatter) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(formatter.locale().value_or(currentLocaleIdentifier()).c_str());
    auto format = std::make_unique<icu::SimpleDateFormat>(
        icu::UnicodeString::fromUTF8(formatter.dateFormat()), locale, status);
    if (U_FAILURE(status))
        return nullptr;
    // The zone falls back to the device's zone when none is set or ICU does not know it;
    // adoptTimeZone takes ownership, hence release().
    format->adoptTimeZone(detail::timeZoneOrDevice(formatter.timeZone()).release());
    // Like the platform's formatter, a text must fit the pattern exactly.
    format->setLenient(false);
    return format;
}

} // namespace

bool isKnownTimeZone(const std::string& identifier) {
    std::unique_ptr<icu::TimeZone> zone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(identifier)));
    // ICU returns its unknown zone rather than null for an identifier it cannot resolve, so
    // comparing against that zone separates known from unknown.
    return *zone != icu::TimeZone::getUnknown();
}

std::string formatDate(const DateFormatter& formatter, foundation::Date date) {
    std::string text;
    if (const auto format = makeFormat(formatter)) {
        icu::UnicodeString formatted;
        format->format(detail::toIcu(date), formatted);
        formatted.toUTF8String(text);
    }
    return text;
}

std::optional<foundation::Date> parseDate(const DateFormatter& formatter, const std::string& text) {
    const auto format = makeFormat(formatter);
    if (!format)
        return std::nullopt;
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(text);
    icu::ParsePosition position(0);
    const UDate parsed = format->parse(input, position);
    // A parse counts only if it reports no error, consumes at least one unit and reaches the end
    // of the input, so input with trailing text after a valid date is rejected.
    if (position.getErrorIndex() >= 0 || position.getIndex() == 0 || position.getIndex() != input.length())
        return std::nullopt;
    return detail::fromIcu(parsed);
}

} // namespace zel::engine
