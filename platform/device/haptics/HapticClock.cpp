/*
 * Implements two haptic clocks: a system one reading the steady clock and waking callbacks through
 * a serial timer queue, and a manual one whose time and pending wake-ups, kept in a time-ordered
 * multimap under a mutex, move only when advance is called.
 */
#include "platform/device/haptics/HapticClock.h"

#include "platform/foundation/runloop/DispatchQueue.h"

#include <chrono>
#include <cmath>
#include <vector>

namespace device {
namespace {

class SystemHapticClock final : public HapticClock {
public:
    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    void schedule(double time, std::function<void()> wake) override {
        // Past times give zero delay, and the rest is rounded up to whole milliseconds so a wake
        // never comes early: 0.0012 s ahead waits 2 ms.
        const auto delay =
            std::chrono::milliseconds(static_cast<long long>(std::ceil(std::max(0.0, time - now()) * 1000)));
        m_timers->asyncAfter(delay, std::move(wake));
    }

private:
    std::shared_ptr<foundation::DispatchQueue> m_timers =
        foundation::DispatchQueue::createSerial("device.haptic-clock");
};

} // namespace

std::shared_ptr<HapticClock> HapticClock::system() {
    static const auto clock = std::make_shared<SystemHapticClock>();
    return clock;
}

double ManualHapticClock::now() const {
    std::lock_guard lock(m_mutex);
    return m_now;
}

void ManualHapticClock::schedule(double time, std::function<void()> wake) {
    std::lock_guard lock(m_mutex);
    m_pending.emplace(time, std::move(wake));
}

void ManualHapticClock::advance(double seconds) {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(m_mutex);
        m_now += seconds;
        // upper_bound includes entries at exactly the new time: advancing to 1.0 runs wake-ups for
        // 1.0 and keeps those for 1.0001.
        const auto last = m_pending.upper_bound(m_now);
        for (auto entry = m_pending.begin(); entry != last; ++entry)
            due.push_back(std::move(entry->second));
        m_pending.erase(m_pending.begin(), last);
    }
    // Outside the lock: a wake-up may read the time or schedule again.
    for (auto& wake : due)
        wake();
}

} // namespace device
