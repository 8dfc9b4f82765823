#pragma once

#include "platform/foundation/Export.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace device {

// Names a system sound.
using SystemSoundID = std::uint32_t;

// The system sound that makes the device vibrate.
inline constexpr SystemSoundID vibrateSystemSound = 4095;

// The audio services' system sounds. This machine has no speaker or vibration
// motor to drive: playing makes no sound, but the request is recorded and the
// completion comes on the main queue, as it would when a real sound ends.
//
//     device::SystemSound::play(device::vibrateSystemSound, [] { /* done */ });
class PLATFORM_API SystemSound {
public:
    // Records `sound` as played; `completion` runs on the main queue.
    static void play(SystemSoundID sound, std::function<void()> completion = {});

    // Every sound asked for since the process started, oldest first.
    static std::vector<SystemSoundID> playedSounds();
};

} // namespace device
