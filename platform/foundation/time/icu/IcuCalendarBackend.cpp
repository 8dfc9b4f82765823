// The Gregorian calendar and time zones of ICU, behind the C boundary of
// EngineInterface.h. Only this module links ICU's i18n library, so the
// foundation maps it the first time a calendar computes something.

#include "platform/foundation/time/icu/EngineInterface.h"

#include <cstring>
#include <memory>
#include <string>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

namespace {

std::unique_ptr<icu::TimeZone> zoneFor(const char* fixed) {
    if (fixed)
        return std::unique_ptr<icu::TimeZone>(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(fixed)));
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::detectHostTimeZone());
}

std::unique_ptr<icu::Calendar> calendarAt(const char* zone, double instant, UErrorCode& status) {
    auto calendar = std::make_unique<icu::GregorianCalendar>(zoneFor(zone).release(), status);
    if (U_FAILURE(status))
        return nullptr;
    calendar->setTime(instant, status);
    // A skipped wall time resolves forward to the first moment that exists.
    calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    return calendar;
}

int startOfDay(const char* zone, double instant, double* result) {
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = calendarAt(zone, instant, status);
    if (!calendar || U_FAILURE(status))
        return 1;
    calendar->set(UCAL_HOUR_OF_DAY, 0);
    calendar->set(UCAL_MINUTE, 0);
    calendar->set(UCAL_SECOND, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    const UDate midnight = calendar->getTime(status);
    if (U_FAILURE(status))
        return 1;
    *result = midnight;
    return 0;
}

int addingDays(const char* zone, int days, double instant, double* result) {
    UErrorCode status = U_ZERO_ERROR;
    auto calendar = calendarAt(zone, instant, status);
    if (!calendar || U_FAILURE(status))
        return 1;
    // add(), unlike roll(), carries into the larger fields: no wrapping.
    calendar->add(UCAL_DATE, days, status);
    const UDate moved = calendar->getTime(status);
    if (U_FAILURE(status))
        return 1;
    *result = moved;
    return 0;
}

int timeZoneId(const char* zone, char* buffer, int size) {
    icu::UnicodeString id;
    zoneFor(zone)->getID(id);
    std::string text;
    id.toUTF8String(text);
    if (size > 0) {
        const auto copied = std::min(text.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(buffer, text.data(), copied);
        buffer[copied] = '\0';
    }
    return static_cast<int>(text.size());
}

const PlatformCalendarBackend backend{
    {foundation::calendarEngineVersion, sizeof(PlatformCalendarBackend)}, startOfDay, addingDays, timeZoneId};

} // namespace

extern "C" __attribute__((visibility("default"))) const PlatformCalendarBackend* foundation_engine_icu(void) {
    return &backend;
}
