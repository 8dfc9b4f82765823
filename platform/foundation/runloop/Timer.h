#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/time/Clock.h"

#include <chrono>
#include <functional>
#include <memory>

namespace foundation {

// A timer on the main run loop. Destroying it cancels it, so a timer owned by
// an object can never call into that object after it is gone. It counts time
// on the Clock current when it was scheduled (a test may install a manual one).
//
//     auto timer = Timer::scheduled(std::chrono::milliseconds(250), [this] { tick(); });
//     // ... timer.reset() or letting it go out of scope cancels it
class PLATFORM_API Timer {
public:
    // What a timer does when it fires, on the main thread.
    using Action = std::function<void()>;

    // Fires `action` after `interval`, and every `interval` after that when it repeats.
    static std::unique_ptr<Timer> scheduled(std::chrono::milliseconds interval, Action action,
                                            bool repeats = false);
    // Seconds as an interval: rounded to milliseconds; negative or not a number
    // gives 0, and more than the run loop can wait (about 49 days) its longest.
    static std::chrono::milliseconds interval(double seconds);
    ~Timer();

    // Cancels the timer; it never fires again.
    void invalidate();
    // Whether it may still fire.
    bool isValid() const { return m_token != 0; }

    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

private:
    Timer(Action action, bool repeats)
        : m_action(std::move(action))
        , m_repeats(repeats) {}
    void fire();

    Action m_action;
    bool m_repeats;
    std::shared_ptr<Clock> m_clock;
    Clock::Token m_token = 0;
};

} // namespace foundation
