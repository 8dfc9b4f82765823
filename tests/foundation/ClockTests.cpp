/*
 * Tests ManualClock, whose monotonic and wall readings move only when advanced or set, and its use
 * as the process-wide Clock through install. The fixture installs a fresh manual clock before each
 * test and removes it afterwards, so DispatchQueue::asyncAfter in those tests waits on advance,
 * not on real time.
 */
#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/foundation/time/ManualClock.h"

#include <future>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace foundation;
using namespace std::chrono_literals;

namespace {

// 10 June 2025 at 12:00 UTC; create(noon, 100s) starts the monotonic reading at 100 s.
const Date noon = Date(std::chrono::sys_days(std::chrono::year(2025) / 6 / 10).time_since_epoch()) + 12h;

// Waits until everything already posted to `queue` has run.
void drain(DispatchQueue& queue) {
    std::promise<void> reached;
    // On a serial queue this block runs after everything posted before it, so its promise marks
    // the queue as caught up.
    queue.async([&] { reached.set_value(); });
    // The ten-second limit turns a stuck queue into a failure rather than a hang.
    ASSERT_EQ(reached.get_future().wait_for(10s), std::future_status::ready);
}

class InstalledManualClock : public testing::Test {
protected:
    void SetUp() override { Clock::install(clock); }
    void TearDown() override { Clock::install(nullptr); }

    std::shared_ptr<ManualClock> clock = ManualClock::create(noon, 100s);
};

} // namespace

TEST(ManualClock, AdvancingMovesBothReadingsAndEachCallSeesItsOwnDueTime) {
    auto clock = ManualClock::create(noon, 100s);
    struct Seen {
        Clock::Duration monotonic;
        Date date;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    auto look = [&] { seen.push_back({clock->monotonicNow(), clock->now()}); };
    // Scheduled out of order: advancing fires them by due time, and each sees the clock at its own
    // due time, not at the end of the step.
    clock->schedule(300ms, false, look);
    clock->schedule(100ms, false, look);

    clock->advance(1s);
    EXPECT_EQ(seen, (std::vector<Seen>{{100s + 100ms, noon + 100ms}, {100s + 300ms, noon + 300ms}}));
    EXPECT_EQ(clock->monotonicNow(), 101s);
    EXPECT_EQ(clock->now(), noon + 1s);

    // Time never runs backwards.
    clock->advance(-5s);
    EXPECT_EQ(clock->monotonicNow(), 101s);
}

TEST(ManualClock, SettingTheDateMovesTheWallClockAlone) {
    auto clock = ManualClock::create(noon, 100s);
    bool fired = false;
    clock->schedule(10s, false, [&] { fired = true; });

    // Due times follow the monotonic reading, so moving the date either way fires nothing.
    clock->set(noon + 24h);
    EXPECT_EQ(clock->now(), noon + 24h);
    EXPECT_EQ(clock->monotonicNow(), 100s);
    EXPECT_FALSE(fired) << "a new date makes nothing due";

    clock->set(noon - 24h);
    clock->advance(10s);
    EXPECT_TRUE(fired);
    EXPECT_EQ(clock->now(), noon - 24h + 10s);
}

TEST(ManualClock, RepeatingCallWithoutIntervalFiresOncePerMillisecond) {
    auto clock = ManualClock::create();
    int fired = 0;
    // Interval 0 with repeat fires at 0 ms and at each millisecond through 10 ms: 11 times.
    const auto token = clock->schedule(0ms, true, [&] { ++fired; });
    clock->advance(10ms);
    EXPECT_EQ(fired, 11) << "at 0 ms and every millisecond up to 10 ms";
    clock->cancel(token);
    clock->advance(10ms);
    EXPECT_EQ(fired, 11);
    EXPECT_EQ(clock->pendingCount(), 0u);
}

TEST_F(InstalledManualClock, IsWhatCodeReadsAndSchedulesOnUntilRemoved) {
    EXPECT_EQ(Clock::current(), clock);
    Clock::install(nullptr);
    EXPECT_EQ(Clock::current(), Clock::system());
}

TEST_F(InstalledManualClock, SerialQueueDelayedWorkJoinsItsQueueWhenTheClockPassesTheDelay) {
    auto queue = DispatchQueue::createSerial("test.delayed");
    std::promise<std::thread::id> ranOn;
    auto ran = ranOn.get_future();
    queue->asyncAfter(250ms, [&] { ranOn.set_value(std::this_thread::get_id()); });

    clock->advance(249ms);
    // Draining proves the queue has run anything already posted, so the timeout below is no race.
    drain(*queue);
    EXPECT_EQ(ran.wait_for(0s), std::future_status::timeout);

    // Reaching exactly 250 ms makes the work due.
    clock->advance(1ms);
    ASSERT_EQ(ran.wait_for(10s), std::future_status::ready);
    EXPECT_NE(ran.get(), std::this_thread::get_id()) << "on the queue's own thread, not the advancing one";
}

TEST_F(InstalledManualClock, DelayedWorkOfAReleasedSerialQueueIsDropped) {
    bool ran = false;
    {
        auto queue = DispatchQueue::createSerial("test.released");
        // The queue is released at the end of this block, before its work is due.
        queue->asyncAfter(10ms, [&] { ran = true; });
    }
    clock->advance(1s);
    EXPECT_FALSE(ran);
    EXPECT_EQ(clock->pendingCount(), 0u);
}
