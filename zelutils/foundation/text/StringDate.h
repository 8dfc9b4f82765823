#pragma once

#include "platform/foundation/time/Clock.h"
#include "zelutils/Export.h"

#include <optional>
#include <string>

namespace zel {

// The date the text denotes under `pattern`, read with the device calendar's
// zone and locale (region included, unlike fromString); none when the text
// does not fit.
ZEL_API std::optional<foundation::Date> toDate(const std::string& text, const std::string& pattern);

} // namespace zel
