#pragma once

#include "platform/foundation/Export.h"

#include <functional>

namespace ui {

// The media time of the animation system: seconds on a monotonic clock. Layers
// stamp animations with it when they are added and evaluate them against it.
// A test may install its own source to move time by hand.
class PLATFORM_API MediaClock {
public:
    // Seconds on the monotonic clock, or the installed source's time.
    static double now();

    // Replaces the time source; an empty function restores the monotonic clock.
    static void setSource(std::function<double()> source);
};

} // namespace ui
