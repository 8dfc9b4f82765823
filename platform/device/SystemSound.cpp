/*
 * Keeps a process-wide, mutex-guarded list of requested sounds: play appends to it and hands any
 * completion to the main queue, and playedSounds returns a copy taken under the same lock.
 */
#include "platform/device/SystemSound.h"

#include "platform/foundation/runloop/DispatchQueue.h"

#include <mutex>

namespace device {
namespace {

struct History {
    std::mutex mutex;
    std::vector<SystemSoundID> sounds;
};

History& history() {
    static History instance;
    return instance;
}

} // namespace

void SystemSound::play(SystemSoundID sound, std::function<void()> completion) {
    {
        std::lock_guard lock(history().mutex);
        history().sounds.push_back(sound);
    }
    if (completion)
        foundation::DispatchQueue::main().async(std::move(completion));
}

std::vector<SystemSoundID> SystemSound::playedSounds() {
    std::lock_guard lock(history().mutex);
    return history().sounds;
}

} // namespace device
