/*
 * Resolves a time zone identifier, defaulting to the platform calendar's current zone, into an ICU
 * zone that the caller owns.
 */
#include "zelutils/foundation/icu/IcuDate.h"

#include "platform/foundation/time/Calendar.h"

namespace zel::detail {

std::unique_ptr<icu::TimeZone> timeZoneOrDevice(const std::optional<std::string>& identifier) {
    const std::string zone = identifier.value_or(foundation::Calendar::autoupdatingCurrent().timeZoneId());
    std::unique_ptr<icu::TimeZone> timeZone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)));
    // An identifier that ICU cannot resolve comes back as the unknown zone and is replaced by the
    // host zone that ICU detects.
    if (*timeZone == icu::TimeZone::getUnknown())
        timeZone.reset(icu::TimeZone::detectHostTimeZone());
    return timeZone;
}

} // namespace zel::detail
