#pragma once

#include "platform/foundation/time/Clock.h"

#include <functional>
#include <memory>

namespace dewdrophost {

// The host's one seam to time: what time it is, and a call at a wall-clock
// date. Everything that schedules goes through it, so a test moves time by
// hand and the host's real clock (a timer that follows the wall clock across
// suspend and clock changes) can be swapped for another source in one place.
class HostClock {
public:
    // Destroying it cancels the call.
    class Wake {
    public:
        virtual ~Wake() = default;
    };

    virtual ~HostClock() = default;
    virtual foundation::Date now() const = 0;
    // Calls `fire` on the main loop once `date` has come, or earlier when the
    // wall clock was changed (the caller looks at the time again and decides).
    virtual std::unique_ptr<Wake> wakeAt(foundation::Date date, std::function<void()> fire) = 0;
};

} // namespace dewdrophost
