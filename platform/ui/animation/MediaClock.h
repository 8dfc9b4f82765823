#pragma once

#include "platform/foundation/Export.h"

namespace ui {

// The media time of the animation system: the current Clock's monotonic
// reading in seconds. Layers stamp animations with it when they are added and
// evaluate them against it; a test that installs a ManualClock moves it along
// with timers and delayed work.
class PLATFORM_API MediaClock {
public:
    // Seconds on the monotonic clock, or the installed source's time.
    static double now();
};

} // namespace ui
