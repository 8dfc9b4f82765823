#include "platform/foundation/runloop/Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace foundation {

std::unique_ptr<Timer> Timer::scheduled(std::chrono::milliseconds interval, Action action, bool repeats) {
    std::unique_ptr<Timer> timer(new Timer(std::move(action), repeats));
    timer->m_clock = Clock::current();
    timer->m_token = timer->m_clock->schedule(interval, repeats, [self = timer.get()] { self->fire(); });
    return timer;
}

std::chrono::milliseconds Timer::interval(double seconds) {
    constexpr double longest = std::numeric_limits<std::uint32_t>::max();
    const double milliseconds = seconds * 1000;
    if (!(milliseconds > 0))
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(std::llround(std::min(milliseconds, longest)));
}

Timer::~Timer() {
    invalidate();
}

void Timer::invalidate() {
    if (m_token != 0)
        m_clock->cancel(std::exchange(m_token, 0));
}

void Timer::fire() {
    if (!m_repeats)
        m_token = 0; // the clock forgets a one-shot call once it fires; nothing left to cancel
    // Copy: the action may destroy the timer that holds it.
    Action action = m_action;
    action();
}

} // namespace foundation
