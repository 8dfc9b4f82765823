#pragma once

// The plain C boundary between the foundation library and its ICU calendar
// module: nothing of ICU and no C++ type crosses it. Instants are milliseconds
// since 1970 (ICU's own unit); a zone is an IANA identifier, or null for the
// host's zone, read anew on each call (TZ).

extern "C" {

struct PlatformCalendarBackend {
    int version;
    // Each returns 0 and sets `result` on success, non-zero when the calendar
    // cannot compute it.
    int (*startOfDay)(const char* zone, double instant, double* result);
    int (*addingDays)(const char* zone, int days, double instant, double* result);
    // Writes the zone's identifier into `buffer` (NUL-terminated, cut to fit)
    // and returns its whole length in bytes.
    int (*timeZoneId)(const char* zone, char* buffer, int size);
};

#define PLATFORM_CALENDAR_BACKEND_VERSION 1
#define PLATFORM_CALENDAR_BACKEND_SYMBOL "platform_calendar_backend"
#define PLATFORM_CALENDAR_BACKEND_FILE "libfoundation_calendar_icu.so"

const PlatformCalendarBackend* platform_calendar_backend(void);
}
