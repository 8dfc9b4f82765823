#pragma once

#include "platform/device/haptics/HapticPattern.h"

#include <expected>
#include <memory>

namespace zel {

// A source of haptic patterns.
class HapticPatternable {
public:
    virtual ~HapticPatternable() = default;
    // A new pattern, or why none could be made.
    virtual std::expected<std::shared_ptr<device::HapticPattern>, device::HapticError>
    makePattern() const = 0;
};

} // namespace zel
