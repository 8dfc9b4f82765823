#pragma once

#include "platform/foundation/Export.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace foundation {

// Where timers and delayed main-queue work get their time from. The run loop's
// clock wakes the GLib main loop when a delay has passed; a test installs a
// ManualTimerClock instead and moves time by hand, so a delay of seconds is
// checked without waiting for it:
//
//     auto clock = ManualTimerClock::create();
//     TimerClock::install(clock);
//     auto timer = Timer::scheduled(1550ms, [&] { fired = true; });
//     clock->advance(1549ms); // not yet
//     clock->advance(1ms);    // fired
//     TimerClock::install(nullptr);
class PLATFORM_API TimerClock {
public:
    // Names one scheduled call, for cancel().
    using Token = std::uint64_t;
    // What a scheduled call runs.
    using Fire = std::function<void()>;

    virtual ~TimerClock() = default;

    // Calls `fire` once `interval` has passed, and every `interval` after that
    // when repeating, until cancelled. Safe from any thread.
    virtual Token schedule(std::chrono::milliseconds interval, bool repeats, Fire fire) = 0;
    // Stops a scheduled call; a token that already fired its last time is ignored.
    virtual void cancel(Token token) = 0;

    // The clock new timers are scheduled on: the installed one, or the run loop's.
    static std::shared_ptr<TimerClock> current();
    // Installs a clock for timers scheduled from now on; none restores the run loop's.
    static void install(std::shared_ptr<TimerClock> clock);
};

// A clock that stands still until advanced. Advancing fires, on the calling
// thread and in the order they fall due, every call that becomes due, also
// those scheduled by a call that fired during the advance.
class PLATFORM_API ManualTimerClock final : public TimerClock {
public:
    // A clock at time 0.
    static std::shared_ptr<ManualTimerClock> create();

    Token schedule(std::chrono::milliseconds interval, bool repeats, Fire fire) override;
    void cancel(Token token) override;

    // Moves time forwards and fires what becomes due.
    void advance(std::chrono::milliseconds by);
    // Time since the clock was made, in seconds (for a media clock to follow).
    double seconds() const;
    // How many calls are still scheduled.
    std::size_t pendingCount() const;

private:
    struct Entry {
        std::chrono::milliseconds due;
        std::chrono::milliseconds interval;
        bool repeats;
        std::shared_ptr<Fire> fire;
    };

    ManualTimerClock() = default;

    mutable std::mutex m_mutex;
    std::chrono::milliseconds m_now{0};
    Token m_nextToken = 1;
    std::map<Token, Entry> m_entries;
};

} // namespace foundation
