#pragma once

#include "platform/device/haptics/HapticEngine.h"
#include "zelutils/Export.h"
#include "zelutils/services/HapticPatternable.h"
#include "zelutils/services/Hapticable.h"

#include <memory>

namespace zel {

// Plays one fixed haptic pattern (a continuous event of 2 s) and stops it.
// Failures are written to standard output, never thrown; the manager stays usable.
//
//     auto haptics = zel::HapticManager::create();
//     haptics->play(); // the engine stops itself once the 2 s have played out
class ZEL_API HapticManager : public Hapticable {
public:
    // `engine` defaults to one for this device; `pattern` is held for the
    // caller and not consulted by play().
    static std::shared_ptr<HapticManager> create(std::shared_ptr<device::HapticEngine> engine = {},
                                                 std::shared_ptr<HapticPatternable> pattern = {});

    // Plays the 2 s pattern, starting the engine first; a failure is written to standard output.
    void play() override;
    // Stops the engine; a failure is written to standard output.
    void stop() override;

    // The engine it plays on.
    const std::shared_ptr<device::HapticEngine>& hapticEngine() const { return m_hapticEngine; }
    // The pattern source given at creation.
    const std::shared_ptr<HapticPatternable>& pattern() const { return m_pattern; }
    // The player of the last play(); null before.
    const std::shared_ptr<device::HapticPatternPlayer>& player() const { return m_player; }

private:
    HapticManager(std::shared_ptr<device::HapticEngine> hapticEngine,
                  std::shared_ptr<HapticPatternable> pattern)
        : m_hapticEngine(std::move(hapticEngine))
        , m_pattern(std::move(pattern)) {}

    std::shared_ptr<device::HapticEngine> m_hapticEngine;
    std::shared_ptr<HapticPatternable> m_pattern;
    std::shared_ptr<device::HapticPatternPlayer> m_player;
};

} // namespace zel
