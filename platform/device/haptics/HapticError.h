#pragma once

#include "platform/foundation/Export.h"

#include <string>

namespace device {

// Why the haptic engine, a pattern or a player refused: a kind callers can
// test and a description to show.
struct PLATFORM_API HapticError {
    enum class Code {
        hardwareUnavailable,
        engineNotRunning,
        engineReleased,
        invalidPattern,
        playerCreationFailed
    };

    Code code;
    std::string description;

    bool operator==(const HapticError&) const = default;
};

} // namespace device
