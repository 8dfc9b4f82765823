#pragma once

#include "platform/foundation/time/Clock.h"
#include "zelutils/Export.h"
#include "zelutils/foundation/date/DateComponentsFormatter.h"
#include "zelutils/foundation/date/DateFormatter.h"

#include <memory>
#include <optional>
#include <string>

namespace zel {

// The date written with `pattern` in the user's language (the language-only
// locale) and the device's zone.
//
//     zel::toString(date, zel::DateFormat::dateWithoutClock); // "Dec 31, 2024"
ZEL_API std::string toString(foundation::Date date, const std::string& pattern);

// The date that `text` denotes under `pattern`, read like toString writes;
// none when the text does not fit. The receiver plays no part.
ZEL_API std::optional<foundation::Date> fromString(foundation::Date receiver, const std::string& text,
                                                   const std::string& pattern);

namespace Date {
// A new formatter with the pattern `DateFormat::fullDate` holds now, in GMT,
// in the user's current locale. Later changes of the pattern do not reach it.
ZEL_API std::shared_ptr<DateFormatter> createGMTDateFormatter();
// A new formatter for running timers: minutes and seconds, positional,
// zero-padded ("01:05"; an hour or more stays in minutes: "62:05").
ZEL_API std::shared_ptr<DateComponentsFormatter> createTimerDateComponentsFormatter();
} // namespace Date

} // namespace zel
