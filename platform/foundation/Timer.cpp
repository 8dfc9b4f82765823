#include "platform/foundation/Timer.h"

#include <glib.h>
#include <utility>

namespace foundation {

std::unique_ptr<Timer> Timer::scheduled(std::chrono::milliseconds interval, Action action, bool repeats) {
    std::unique_ptr<Timer> timer(new Timer(std::move(action), repeats));
    timer->m_sourceId = g_timeout_add(static_cast<guint>(std::max<long long>(interval.count(), 0)),
                                      &Timer::fire, timer.get());
    return timer;
}

Timer::~Timer() {
    invalidate();
}

void Timer::invalidate() {
    if (m_sourceId != 0)
        g_source_remove(std::exchange(m_sourceId, 0));
}

int Timer::fire(void* self) {
    auto* timer = static_cast<Timer*>(self);
    if (!timer->m_repeats)
        timer->m_sourceId = 0; // the source ends with this call; nothing left to remove
    // Copy: the action may destroy the timer that holds it.
    Action action = timer->m_action;
    const bool repeats = timer->m_repeats;
    action();
    return repeats ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

} // namespace foundation
