#pragma once

#include "platform/device/haptics/HapticEvent.h"

#include <cstdint>
#include <optional>

namespace device {

// What one start of a pattern player played: its events, when it started in
// engine time, when it would end, and when it was stopped early (if it was).
struct HapticPlayback {
    // The player's identifier.
    std::uint64_t playerID = 0;
    // The events played.
    std::vector<HapticEvent> events;
    // When it started.
    double startTime = 0;
    // When it would end, played out.
    double endTime = 0;
    // When it was stopped early; none when it played out.
    std::optional<double> stoppedAt;
};

} // namespace device
