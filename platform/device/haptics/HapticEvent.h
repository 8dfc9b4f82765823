#pragma once

#include <vector>

namespace device {

// A tap, or a buzz that lasts its duration.
enum class HapticEventType { hapticTransient, hapticContinuous };

// What an event parameter sets.
enum class HapticEventParameterID {
    hapticIntensity,
    hapticSharpness,
    attackTime,
    decayTime,
    releaseTime,
    sustained
};

// One parameter of an event.
struct HapticEventParameter {
    // What it sets.
    HapticEventParameterID parameterID;
    // Its value, 0 to 1 for intensity and sharpness, seconds for times.
    float value;
    // Same parameter and value.
    bool operator==(const HapticEventParameter&) const = default;
};

// One event of a pattern. Times are seconds from the pattern's start; a
// transient event has no duration of its own.
struct HapticEvent {
    // A tap or a buzz.
    HapticEventType eventType;
    // Its intensity, sharpness and envelope.
    std::vector<HapticEventParameter> parameters;
    // When it starts.
    double relativeTime = 0;
    // How long a continuous event lasts.
    double duration = 0;
    // Every field equal.
    bool operator==(const HapticEvent&) const = default;
};

// A change of a parameter while a pattern plays.
struct HapticDynamicParameter {
    // What it changes.
    HapticEventParameterID parameterID;
    // The new value.
    float value;
    // When it changes.
    double relativeTime = 0;
    // Every field equal.
    bool operator==(const HapticDynamicParameter&) const = default;
};

} // namespace device
