#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/time/Clock.h"

#include <optional>
#include <string>

namespace foundation {

// The Gregorian calendar in a time zone. `autoupdatingCurrent()` follows the
// device settings: it follows the zone (TZ, else /etc/localtime) at each
// operation, so a change of zone takes effect without a new calendar, and it
// computes with the C library's local time, so it maps no ICU. A calendar in a
// fixed zone, and the name of any calendar's zone, come from ICU in a module
// engine installed beside this library (libfoundation_engine_icu.so) and opened
// by the first such calculation. Both give the same answers, skipped and
// repeated local times included. Should the engine be missing or refused (the
// process logs why, once; see foundation::Engine), or the C library fail to
// represent a time, `startOfDay` answers its argument, `addingDays` none and
// `timeZoneId` the fixed zone (or an empty text).
class PLATFORM_API Calendar {
public:
    // The calendar that follows the device's zone as it changes.
    static Calendar autoupdatingCurrent();
    // A calendar fixed to one IANA zone ("Europe/Berlin", "UTC").
    static Calendar inTimeZone(std::string zoneId);

    // Local midnight that begins the day holding `date`. Where a zone skips
    // midnight, the first moment of that day; where it repeats midnight (clocks
    // back from 01:00 to 00:00), the later midnight, as ICU resolves a repeated
    // time: within the first pass of that hour the answer follows `date`.
    Date startOfDay(Date date) const;

    // `date` moved by `days` calendar days, keeping the local time of day
    // where it exists; none if the calendar cannot compute it.
    std::optional<Date> addingDays(int days, Date date) const;

    // The IANA identifier of the zone in force now.
    std::string timeZoneId() const;

private:
    explicit Calendar(std::optional<std::string> zone)
        : m_fixedZone(std::move(zone)) {}
    std::optional<std::string> m_fixedZone;
};

} // namespace foundation
