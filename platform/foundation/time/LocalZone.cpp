#include "platform/foundation/time/LocalZone.h"

#include "platform/foundation/files/FileChangeWatch.h"

#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>

namespace foundation {

namespace {

// What the C library shows of the zone it has loaded. Other code may load
// another one behind this file's back (TZ set, then tzset(), localtime() or
// mktime(), then TZ unset): a different picture means the system's zone has
// to be read again.
struct LoadedZone {
    const char* standardName = nullptr;
    const char* daylightName = nullptr;
    std::string names;
    long offset = 0;
    int daylight = 0;

    static LoadedZone now() {
        return {tzname[0], tzname[1], std::string(tzname[0]) + '\n' + tzname[1], timezone, ::daylight};
    }
    bool operator==(const LoadedZone&) const = default;
};

} // namespace

void updateLocalZone() {
    static std::mutex mutex;
    static FileChangeWatch systemZone("/etc/localtime");
    // The system's zone as last read, TZ being unset; none until then.
    static std::optional<LoadedZone> systemZoneRead;

    std::lock_guard lock(mutex);
    if (std::getenv("TZ")) {
        // With TZ set the C library compares the variable with the value it
        // last read and touches no file while it is the same.
        tzset();
        systemZoneRead.reset();
        return;
    }
    // Asked every time, so that the watch is armed before the file is read.
    const bool changed = systemZone.mayHaveChanged();
    if (changed || !systemZoneRead || !(*systemZoneRead == LoadedZone::now())) {
        tzset();
        systemZoneRead = LoadedZone::now();
    }
}

} // namespace foundation
