#pragma once

// The plain C boundary between the foundation library and its ICU calendar
// engine (libfoundation_engine_icu.so): nothing of ICU and no C++ type but the
// table's header crosses it. Instants are milliseconds since 1970 (ICU's own
// unit); a zone is an IANA identifier, or null for the host's zone, read anew
// on each call (TZ).

#include "platform/foundation/modules/Engine.h"

extern "C" {

struct PlatformCalendarBackend {
    foundation::EngineTableHeader header;
    // Each returns 0 and sets `result` on success, non-zero when the calendar
    // cannot compute it.
    int (*startOfDay)(const char* zone, double instant, double* result);
    int (*addingDays)(const char* zone, int days, double instant, double* result);
    // Writes the zone's identifier into `buffer` (NUL-terminated, cut to fit)
    // and returns its whole length in bytes.
    int (*timeZoneId)(const char* zone, char* buffer, int size);
};

// The module's entry point.
const PlatformCalendarBackend* foundation_engine_icu(void);
}

namespace foundation {

inline constexpr std::uint32_t calendarEngineVersion = 2;
inline constexpr EngineName calendarEngineName{"foundation", "icu"};

} // namespace foundation
