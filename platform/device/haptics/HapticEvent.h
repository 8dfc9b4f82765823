#pragma once

#include <vector>

namespace device {

enum class HapticEventType { hapticTransient, hapticContinuous };

enum class HapticEventParameterID {
    hapticIntensity,
    hapticSharpness,
    attackTime,
    decayTime,
    releaseTime,
    sustained
};

struct HapticEventParameter {
    HapticEventParameterID parameterID;
    float value;
    bool operator==(const HapticEventParameter&) const = default;
};

// One event of a pattern. Times are seconds from the pattern's start; a
// transient event has no duration of its own.
struct HapticEvent {
    HapticEventType eventType;
    std::vector<HapticEventParameter> parameters;
    double relativeTime = 0;
    double duration = 0;
    bool operator==(const HapticEvent&) const = default;
};

// A change of a parameter while a pattern plays.
struct HapticDynamicParameter {
    HapticEventParameterID parameterID;
    float value;
    double relativeTime = 0;
    bool operator==(const HapticDynamicParameter&) const = default;
};

} // namespace device
