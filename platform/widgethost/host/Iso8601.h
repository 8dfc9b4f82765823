#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/time/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace widgethost {

// "2025-03-30T00:00:00+01:00": the local time of the process's time zone with
// its offset, to the second.
PLATFORM_API std::string iso8601(foundation::Date date);

// Reads "YYYY-MM-DDTHH:MM:SS", optionally with a fraction of a second, ending in
// "Z" or an offset "+HH:MM"; none for anything else.
PLATFORM_API std::optional<foundation::Date> parseIso8601(std::string_view text);

} // namespace widgethost
