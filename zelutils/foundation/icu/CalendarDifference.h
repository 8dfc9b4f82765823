#pragma once

#include "zelutils/foundation/date/DateComponents.h"

#include <unicode/calendar.h>

namespace zel::detail {

// The difference from the calendar's current time to `to`, taken in the
// requested units from the largest to the smallest (so 90 minutes in hours
// and minutes is 1 and 30). Negative when `to` lies before. The calendar is
// moved to `to` as far as whole units reach.
DateComponents componentsUntil(icu::Calendar& calendar, UDate to, CalendarUnits units);

} // namespace zel::detail
