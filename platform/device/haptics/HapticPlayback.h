#pragma once

#include "platform/device/haptics/HapticEvent.h"

#include <cstdint>
#include <optional>

namespace device {

// What one start of a pattern player played: its events, when it started in
// engine time, when it would end, and when it was stopped early (if it was).
struct HapticPlayback {
    std::uint64_t playerID = 0;
    std::vector<HapticEvent> events;
    double startTime = 0;
    double endTime = 0;
    std::optional<double> stoppedAt;
};

} // namespace device
