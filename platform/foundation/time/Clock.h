#pragma once

#include "platform/foundation/Export.h"

#include <chrono>
#include <memory>

namespace foundation {

// A point in time.
using Date = std::chrono::system_clock::time_point;

// Where "now" comes from. Code that reads the time takes a Clock, so a test can
// set and advance time instead of sleeping.
class PLATFORM_API Clock {
public:
    virtual ~Clock() = default;
    // The current time.
    virtual Date now() const = 0;

    // The real clock of the system.
    static std::shared_ptr<Clock> system();
};

// A clock that stands still until it is told otherwise.
class PLATFORM_API ManualClock final : public Clock {
public:
    // A clock standing at `start`.
    static std::shared_ptr<ManualClock> create(Date start) {
        return std::shared_ptr<ManualClock>(new ManualClock(start));
    }

    // Where the clock stands.
    Date now() const override { return m_now; }
    // Moves the clock to `date`, backwards too.
    void set(Date date) { m_now = date; }
    // Moves the clock forwards by `by`.
    void advance(std::chrono::system_clock::duration by) { m_now += by; }

private:
    explicit ManualClock(Date start)
        : m_now(start) {}
    Date m_now;
};

} // namespace foundation
