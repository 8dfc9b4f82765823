#pragma once

#include "app/dewdrop-host/core/HostClock.h"

#include <chrono>
#include <functional>
#include <memory>

namespace dewdrophost {

// Turns a burst of signals into one call: each signal moves the call to
// `quiet` after it, so a companion app writing its settings several times in
// a row (a temporary file, a rename, the lock) causes one reload.
class ReloadDebounce {
public:
    ReloadDebounce(HostClock& clock, std::chrono::milliseconds quiet, std::function<void()> fire)
        : m_clock(clock)
        , m_quiet(quiet)
        , m_fire(std::move(fire)) {}

    void signal() {
        m_wake = m_clock.wakeAt(m_clock.now() + m_quiet, [this] { m_fire(); });
    }

private:
    HostClock& m_clock;
    std::chrono::milliseconds m_quiet;
    std::function<void()> m_fire;
    std::unique_ptr<HostClock::Wake> m_wake;
};

} // namespace dewdrophost
