/*
 * Forwards a player's start and stop to the engine that made it, which holds all playback state.
 * The player keeps the engine only weakly, so once the engine is gone both calls return
 * engineReleased.
 */
#include "platform/device/haptics/HapticPatternPlayer.h"

#include "platform/device/haptics/HapticEngine.h"

namespace device {
namespace {

HapticError engineReleased() {
    return HapticError{HapticError::Code::engineReleased,
                       "The haptic engine of this player has been released"};
}

} // namespace

std::expected<void, HapticError> HapticPatternPlayer::start(double atTime) {
    auto engine = m_engine.lock();
    if (!engine)
        return std::unexpected(engineReleased());
    return engine->startPlayer(*this, atTime);
}

std::expected<void, HapticError> HapticPatternPlayer::stop(double atTime) {
    auto engine = m_engine.lock();
    if (!engine)
        return std::unexpected(engineReleased());
    engine->stopPlayer(*this, atTime);
    return {};
}

} // namespace device
