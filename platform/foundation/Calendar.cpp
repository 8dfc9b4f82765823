/*
 * Answers calendar questions about a Date through ICU's Gregorian calendar, in either a fixed zone
 * ID or the host's zone. Each query builds a fresh calendar at the given instant, changes its
 * fields and reads back an instant. When ICU fails, startOfDay returns its input and addingDays
 * returns none.
 */
#include "platform/foundation/Calendar.h"

#include <memory>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

namespace foundation {

namespace {

// An ID that ICU does not recognise gives ICU's unknown zone, which keeps GMT, rather than an
// error.
std::unique_ptr<icu::TimeZone> zoneFor(const std::optional<std::string>& fixed) {
    if (fixed)
        return std::unique_ptr<icu::TimeZone>(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(*fixed)));
    // Detected anew on every use so that the calendar follows the device settings.
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::detectHostTimeZone());
}

std::unique_ptr<icu::Calendar> calendarAt(const std::optional<std::string>& fixed, Date date,
                                          UErrorCode& status) {
    // The calendar takes ownership of the zone, hence release().
    auto calendar = std::make_unique<icu::GregorianCalendar>(zoneFor(fixed).release(), status);
    if (U_FAILURE(status))
        return nullptr;
    // ICU instants are milliseconds since the epoch, held as a double.
    const auto millis =
        std::chrono::duration_cast<std::chrono::duration<double, std::milli>>(date.time_since_epoch());
    calendar->setTime(millis.count(), status);
    return calendar;
}

Date toDate(UDate millis) {
    return Date(
        std::chrono::duration_cast<Date::duration>(std::chrono::duration<double, std::milli>(millis)));
}

} // namespace

Calendar Calendar::autoupdatingCurrent() {
    return Calendar(std::nullopt);
}

Calendar Calendar::inTimeZone(std::string zoneId) {
    return Calendar(std::move(zoneId));
}

// In a zone whose clocks jump from 00:00 to 01:00 on that day, the result is 01:00 local time.
Date Calendar::startOfDay(Date date) const {
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = calendarAt(m_fixedZone, date, status);
    if (!calendar || U_FAILURE(status))
        return date;
    calendar->set(UCAL_HOUR_OF_DAY, 0);
    calendar->set(UCAL_MINUTE, 0);
    calendar->set(UCAL_SECOND, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    // A skipped midnight resolves forward to the first existing moment of the day.
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    // The fields are resolved only here, which is why the skipped-time option can be set after
    // them.
    const UDate midnight = calendar->getTime(status);
    return U_FAILURE(status) ? date : toDate(midnight);
}

// `days` may be negative. The local time of day is kept, so across a daylight-saving change one
// day can last 23 or 25 hours; Jan 31 plus 1 gives Feb 1.
std::optional<Date> Calendar::addingDays(int days, Date date) const {
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = calendarAt(m_fixedZone, date, status);
    if (!calendar || U_FAILURE(status))
        return std::nullopt;
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    // add(), unlike roll(), carries into the larger fields: no wrapping.
    calendar->add(UCAL_DATE, days, status);
    const UDate result = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return toDate(result);
}

// For the autoupdating calendar this is the host zone at the moment of the call.
std::string Calendar::timeZoneId() const {
    icu::UnicodeString id;
    zoneFor(m_fixedZone)->getID(id);
    std::string text;
    id.toUTF8String(text);
    return text;
}

} // namespace foundation
