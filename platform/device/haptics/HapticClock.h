#pragma once

#include "platform/foundation/Export.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace device {

// The haptic engine's time, in seconds, and the way it wakes up when a player
// plays out. Tests use a ManualHapticClock and advance it instead of waiting.
class PLATFORM_API HapticClock {
public:
    virtual ~HapticClock() = default;
    // The current time, in seconds.
    virtual double now() const = 0;
    // Runs `wake` (on a thread of the clock's choosing) once `time` is reached.
    virtual void schedule(double time, std::function<void()> wake) = 0;

    // Seconds of the system's steady clock; wake-ups come from a timer thread.
    static std::shared_ptr<HapticClock> system();
};

// A clock that moves only when told: advancing runs every wake-up that has
// become due, in time order, on the advancing thread.
class PLATFORM_API ManualHapticClock final : public HapticClock {
public:
    // A clock standing at `start` seconds.
    static std::shared_ptr<ManualHapticClock> create(double start = 0) {
        return std::shared_ptr<ManualHapticClock>(new ManualHapticClock(start));
    }

    // Where the clock stands.
    double now() const override;
    void schedule(double time, std::function<void()> wake) override;
    // Moves the clock forwards and runs what has become due.
    void advance(double seconds);

private:
    explicit ManualHapticClock(double start)
        : m_now(start) {}

    mutable std::mutex m_mutex;
    double m_now;
    std::multimap<double, std::function<void()>> m_pending;
};

} // namespace device
