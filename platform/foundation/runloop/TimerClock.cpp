/*
 * Provides two clocks behind TimerClock: one backed by GLib timeout sources on the default main
 * context, and a manual one that keeps its own time and fires due calls only when advanced.
 * current() returns the installed clock under a mutex, or else one run-loop clock made on first
 * use; install() replaces it for later schedules. Run-loop tokens are GLib source ids, and manual
 * tokens count up from 1.
 */
#include "platform/foundation/runloop/TimerClock.h"

#include "platform/foundation/GLibHandles.h"

#include <algorithm>

namespace foundation {

namespace {

// Wakes the default GLib main context: timers fire while the main run loop runs.
class RunLoopTimerClock final : public TimerClock {
public:
    // The call and its repeat flag are boxed as the source's callback data, which GLib deletes
    // through the destroy notifier whether the source ends after a one-shot or is cancelled.
    Token schedule(std::chrono::milliseconds interval, bool repeats, Fire fire) override {
        struct Boxed {
            Fire fire;
            bool repeats;
        };
        auto* boxed = new Boxed{std::move(fire), repeats};
        const GLibSourceHandle source{
            g_timeout_source_new(static_cast<guint>(std::max<long long>(interval.count(), 0)))};
        g_source_set_callback(
            source.get(),
            [](gpointer data) -> gboolean {
                auto* entry = static_cast<Boxed*>(data);
                const bool again = entry->repeats;
                // GLib keeps the callback data alive while it runs, even when
                // the call cancels its own source.
                entry->fire();
                // Returning G_SOURCE_REMOVE ends a one-shot source after its single call.
                return again ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
            },
            boxed, [](gpointer data) { delete static_cast<Boxed*>(data); });
        // The source id becomes the token; GLib ids are greater than 0, so 0 stays free to mean no
        // scheduled call.
        return g_source_attach(source.get(), g_main_context_default());
    }

    // An id no longer attached to the default context finds no source and is ignored.
    void cancel(Token token) override {
        if (GSource* source =
                g_main_context_find_source_by_id(g_main_context_default(), static_cast<guint>(token)))
            g_source_destroy(source);
    }
};

// Function-local statics are built on first use, whatever the order of static initialisation.
std::mutex& installedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<TimerClock>& installed() {
    static std::shared_ptr<TimerClock> clock;
    return clock;
}

} // namespace

std::shared_ptr<TimerClock> TimerClock::current() {
    static const auto runLoopClock = std::make_shared<RunLoopTimerClock>();
    std::lock_guard lock(installedMutex());
    return installed() ? installed() : runLoopClock;
}

void TimerClock::install(std::shared_ptr<TimerClock> clock) {
    std::lock_guard lock(installedMutex());
    installed() = std::move(clock);
}

std::shared_ptr<ManualTimerClock> ManualTimerClock::create() {
    // Built with new because the constructor is private, out of make_shared's reach.
    return std::shared_ptr<ManualTimerClock>(new ManualTimerClock);
}

TimerClock::Token ManualTimerClock::schedule(std::chrono::milliseconds interval, bool repeats, Fire fire) {
    // A negative interval is clamped so nothing falls due before the current time.
    interval = std::max(interval, std::chrono::milliseconds(0));
    std::lock_guard lock(m_mutex);
    // Tokens only grow, so map order is scheduling order, which advance relies on to break ties.
    const Token token = m_nextToken++;
    m_entries.emplace(token,
                      Entry{m_now + interval, interval, repeats, std::make_shared<Fire>(std::move(fire))});
    return token;
}

void ManualTimerClock::cancel(Token token) {
    std::lock_guard lock(m_mutex);
    m_entries.erase(token);
}

void ManualTimerClock::advance(std::chrono::milliseconds by) {
    std::unique_lock lock(m_mutex);
    // A negative advance moves no time but still fires calls due at the current time.
    const auto target = m_now + std::max(by, std::chrono::milliseconds(0));
    for (;;) {
        // The earliest due entry; among equal times the one scheduled first.
        auto next = m_entries.end();
        // A full scan each step; strict < keeps the lower token among equal due times.
        for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
            if (entry->second.due <= target &&
                (next == m_entries.end() || entry->second.due < next->second.due))
                next = entry;
        }
        if (next == m_entries.end())
            break;
        // Time steps to each due point, so work scheduled while firing counts from there:
        // advancing 100 ms with a 30 ms repeat fires at 30, 60 and 90, then ends at 100.
        m_now = std::max(m_now, next->second.due);
        std::shared_ptr<Fire> fire = next->second.fire;
        if (next->second.repeats)
            // A repeating call with no interval would fire forever within one advance.
            next->second.due = m_now + std::max(next->second.interval, std::chrono::milliseconds(1));
        else
            m_entries.erase(next);
        // Unlocked while calling, so the call may schedule or cancel on this clock.
        lock.unlock();
        (*fire)();
        lock.lock();
    }
    m_now = target;
}

double ManualTimerClock::seconds() const {
    std::lock_guard lock(m_mutex);
    // Milliseconds as seconds: 1550 ms gives 1.55.
    return std::chrono::duration<double>(m_now).count();
}

std::size_t ManualTimerClock::pendingCount() const {
    std::lock_guard lock(m_mutex);
    // Repeating entries always count; one-shots count until they fire or are cancelled.
    return m_entries.size();
}

} // namespace foundation
