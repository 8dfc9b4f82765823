#pragma once

#include "platform/foundation/Export.h"

namespace foundation {

// Brings the C library's local time zone up to date with the device's
// settings, as tzset() does: TZ when it is set, else /etc/localtime. The C
// library looks at the file (a stat) at every tzset() without TZ; here the
// file is read again only when the kernel noticed a change to it, so a zone
// changed by the system still takes effect at the next use, without a system
// call per use. Call before localtime_r and friends; safe from any thread.
PLATFORM_API void updateLocalZone();

} // namespace foundation
