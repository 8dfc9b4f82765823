#pragma once

#include "platform/foundation/time/Clock.h"

#include <map>
#include <mutex>

namespace foundation {

// A clock that stands still until it is told otherwise. Advancing it moves
// both readings together and fires, on the calling thread and in the order
// they fall due (at equal times, in the order they were scheduled), every
// call that becomes due, also those scheduled by a call fired during the
// advance; each call sees the clock at its own due time.
class PLATFORM_API ManualClock final : public Clock {
public:
    // A clock reading `date` on the wall and `monotonic` on its monotonic side.
    static std::shared_ptr<ManualClock> create(Date date = Date{}, Duration monotonic = Duration::zero());

    Date now() const override;
    Duration monotonicNow() const override;
    Token schedule(Duration delay, bool repeats, Fire fire) override;
    void cancel(Token token) override;

    // Moves both readings forward by `by`, firing on the calling thread every
    // call that falls due, in order, each seeing the clock at its due time.
    void advance(Duration by);
    // Sets the wall-clock date alone, as when the system's time is set: the
    // monotonic reading and what is scheduled stay where they are.
    void set(Date date);
    // How many calls are still scheduled.
    std::size_t pendingCount() const;

private:
    struct Entry {
        Duration due;
        Duration interval;
        bool repeats;
        std::shared_ptr<Fire> fire;
    };

    ManualClock(Date date, Duration monotonic)
        : m_date(date)
        , m_monotonic(monotonic) {}
    // Moves both readings to `monotonic`, never backwards; with the lock held.
    void moveTo(Duration monotonic);

    mutable std::mutex m_mutex;
    Date m_date;
    Duration m_monotonic;
    Token m_nextToken = 1;
    std::map<Token, Entry> m_entries;
};

} // namespace foundation
