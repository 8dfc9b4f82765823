#pragma once

#include "platform/foundation/Export.h"

#include <string>

namespace device {

// Why the haptic engine, a pattern or a player refused: a kind callers can
// test and a description to show.
struct PLATFORM_API HapticError {
    // What refused, for a caller to act on.
    enum class Code {
        hardwareUnavailable,
        engineNotRunning,
        engineReleased,
        invalidPattern,
        playerCreationFailed
    };

    // What refused.
    Code code;
    // The same, for people.
    std::string description;

    // Same code and description.
    bool operator==(const HapticError&) const = default;
};

} // namespace device
