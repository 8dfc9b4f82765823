/*
 * A test clock whose wall date and monotonic reading move only through set and advance. schedule
 * stores each call under a token from a growing counter, due at the current monotonic reading plus
 * its delay. advance repeatedly picks the earliest due call within its target, moves both readings
 * there, reschedules or removes it, then runs it with the mutex released so the call may schedule,
 * cancel or read the clock.
 */
#include "platform/foundation/time/ManualClock.h"

#include <algorithm>

namespace foundation {

std::shared_ptr<ManualClock> ManualClock::create(Date date, Duration monotonic) {
    return std::shared_ptr<ManualClock>(new ManualClock(date, monotonic));
}

Date ManualClock::now() const {
    std::lock_guard lock(m_mutex);
    return m_date;
}

Clock::Duration ManualClock::monotonicNow() const {
    std::lock_guard lock(m_mutex);
    return m_monotonic;
}

Clock::Token ManualClock::schedule(Duration delay, bool repeats, Fire fire) {
    // A negative delay becomes zero: the call is due at once and fires at the next advance, even
    // advance of zero.
    delay = std::max(delay, Duration::zero());
    std::lock_guard lock(m_mutex);
    const Token token = m_nextToken++;
    m_entries.emplace(token,
                      Entry{m_monotonic + delay, delay, repeats, std::make_shared<Fire>(std::move(fire))});
    return token;
}

void ManualClock::cancel(Token token) {
    std::lock_guard lock(m_mutex);
    m_entries.erase(token);
}

void ManualClock::set(Date date) {
    std::lock_guard lock(m_mutex);
    m_date = date;
}

void ManualClock::moveTo(Duration monotonic) {
    if (monotonic <= m_monotonic)
        return;
    // The wall date moves by the same amount, converted with duration_cast, which truncates when
    // Date's unit is coarser.
    m_date += std::chrono::duration_cast<Date::duration>(monotonic - m_monotonic);
    m_monotonic = monotonic;
}

void ManualClock::advance(Duration by) {
    std::unique_lock lock(m_mutex);
    const auto target = m_monotonic + std::max(by, Duration::zero());
    // The search restarts after each call because the call may have added or removed entries.
    for (;;) {
        // The earliest due entry; among equal times the one scheduled first
        // (tokens grow, and the map is ordered by them).
        auto next = m_entries.end();
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
            if (entry->second.due <= target &&
                (next == m_entries.end() || entry->second.due < next->second.due))
                next = entry;
        }
        if (next == m_entries.end())
            break;
        moveTo(next->second.due);
        // This copy of the pointer keeps the callable alive while it runs, even if it cancels
        // itself and its entry is erased.
        std::shared_ptr<Fire> fire = next->second.fire;
        if (next->second.repeats)
            // A repeating call with no interval would fire forever within one advance.
            next->second.due =
                m_monotonic + std::max<Duration>(next->second.interval, std::chrono::milliseconds(1));
        else
            m_entries.erase(next);
        lock.unlock();
        (*fire)();
        lock.lock();
    }
    moveTo(target);
}

std::size_t ManualClock::pendingCount() const {
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}

} // namespace foundation
