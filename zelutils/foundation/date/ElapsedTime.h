#pragma once

#include "platform/foundation/time/Clock.h"
#include "zelutils/Export.h"

#include <optional>
#include <string>

namespace zel {

// These operations run in the library's ICU engine (libzelutils_engine_icu.so,
// beside the library). Without it (the process logs why, once): getElapsedTime
// answers none.

// How long ago `date` lies, in one abbreviated unit: the largest of year,
// month, week, day, hour and minute that counts at least 1 ("1 yr", "2 wks",
// "1 hr"), in the user's language. Less than a minute ago and future dates
// are told in the formatter's default units ("0 min", "-3 days").
ZEL_API std::optional<std::string> getElapsedTime(foundation::Date date);
// The same, with "now" taken from `clock`.
ZEL_API std::optional<std::string> getElapsedTime(foundation::Date date, const foundation::Clock& clock);

} // namespace zel
