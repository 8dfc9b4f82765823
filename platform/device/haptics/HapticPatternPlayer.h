#pragma once

#include "platform/device/haptics/HapticError.h"
#include "platform/device/haptics/HapticPattern.h"

#include <cstdint>
#include <expected>
#include <memory>

namespace device {

class HapticEngine;

// Start or stop as soon as possible.
inline constexpr double hapticTimeImmediate = 0;

// Plays one pattern on the engine that made it. Times are engine times;
// `hapticTimeImmediate`, or any time already past, means now.
class PLATFORM_API HapticPatternPlayer {
public:
    // Fails when the engine is not running or has been released.
    std::expected<void, HapticError> start(double atTime);
    // Stopping a player that is not playing does nothing; fails only when the
    // engine has been released.
    std::expected<void, HapticError> stop(double atTime);

    // The pattern it plays.
    const std::shared_ptr<HapticPattern>& pattern() const { return m_pattern; }
    // Tells its playbacks apart in HapticEngine::playbacks().
    std::uint64_t identifier() const { return m_identifier; }

private:
    friend class HapticEngine;
    HapticPatternPlayer(std::weak_ptr<HapticEngine> engine, std::shared_ptr<HapticPattern> pattern,
                        std::uint64_t identifier)
        : m_engine(std::move(engine))
        , m_pattern(std::move(pattern))
        , m_identifier(identifier) {}

    std::weak_ptr<HapticEngine> m_engine;
    std::shared_ptr<HapticPattern> m_pattern;
    std::uint64_t m_identifier;
};

} // namespace device
