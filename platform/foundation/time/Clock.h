#pragma once

#include "platform/foundation/Export.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace foundation {

// A point in time.
using Date = std::chrono::system_clock::time_point;

// The one source of time of the platform: the wall-clock date, a monotonic
// reading for durations and animations, and the calls scheduled against it
// (timers, delayed main-queue work, animation completions, haptic wake-ups).
// Code asks Clock::current() when it reads or waits, so a test installs a
// ManualClock and moves all of them at once instead of sleeping:
//
//     auto clock = ManualClock::create();
//     Clock::install(clock);
//     auto timer = Timer::scheduled(1550ms, [&] { fired = true; });
//     clock->advance(1549ms); // not yet
//     clock->advance(1ms);    // fired
//     Clock::install(nullptr);
class PLATFORM_API Clock {
public:
    // What the monotonic reading and delays count in.
    using Duration = std::chrono::nanoseconds;
    // Names one scheduled call, for cancel().
    using Token = std::uint64_t;
    // A scheduled call.
    using Fire = std::function<void()>;

    virtual ~Clock() = default;

    // The wall-clock date; it jumps when the system's time is set.
    virtual Date now() const = 0;
    // Time from a fixed origin that only moves forward: what durations,
    // media time and deadlines measure.
    virtual Duration monotonicNow() const = 0;

    // Calls `fire` once `delay` has passed on the monotonic reading, and every
    // `delay` after that when repeating, until cancelled. Safe from any thread.
    // The system clock calls it on the main run loop.
    virtual Token schedule(Duration delay, bool repeats, Fire fire) = 0;
    // Stops a scheduled call; a token that already fired its last time is ignored.
    virtual void cancel(Token token) = 0;

    // The system's clocks, with calls fired by the GLib main loop.
    static std::shared_ptr<Clock> system();
    // The installed clock, or the system's.
    static std::shared_ptr<Clock> current();
    // Installs the clock read and scheduled on from now on; none restores the
    // system's. What was scheduled before stays on the clock it was scheduled on.
    static void install(std::shared_ptr<Clock> clock);
};

// Seconds of a clock reading, as media time and haptic times count them.
inline double secondsOf(Clock::Duration reading) {
    return std::chrono::duration<double>(reading).count();
}

} // namespace foundation
