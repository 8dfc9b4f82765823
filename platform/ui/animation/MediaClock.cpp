/*
 * Reads the current Clock's monotonic time and converts it to seconds as a double.
 */
#include "platform/ui/animation/MediaClock.h"

#include "platform/foundation/time/Clock.h"

namespace ui {

double MediaClock::now() {
    return foundation::secondsOf(foundation::Clock::current()->monotonicNow());
}

} // namespace ui
