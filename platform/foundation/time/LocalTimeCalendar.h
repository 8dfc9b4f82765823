#pragma once

#include "platform/foundation/time/Clock.h"

#include <optional>

namespace foundation {

// The Gregorian calendar in the zone the C library's local time is in (TZ,
// else /etc/localtime), brought up to date at each call (updateLocalZone) so
// a change of zone takes effect at once. It answers as ICU's calendar does, wall-time resolution
// included, without mapping ICU: the device's calendar is on the start-up
// path of small programs. None when the C library cannot represent the
// instants involved.
class LocalTimeCalendar {
public:
    // The first moment of the local day holding `date`: local midnight; where
    // midnight is skipped, the transition that skips it; where it repeats,
    // its later occurrence.
    static std::optional<Date> startOfDay(Date date);

    // `date` plus `days` times 24 hours, moved back or forth by the change of
    // offset in between so the local time of day stays; where that time of
    // day does not exist on the target day, the transition that skips it.
    static std::optional<Date> addingDays(int days, Date date);
};

} // namespace foundation
