/*
 * Exercises the dispatch queues, run loop, timers and manual clock through their public calls.
 * Work is posted to the main queue, a serial queue or a timer; the test thread then pumps the main
 * run loop with runUntil, runFor or runPending until a flag or count shows the work ran, and only
 * then checks order, thread and counts. Captured locals are shared between posted work and the
 * test body, so each check comes after the loop has run that work. The ManualClock test installs
 * its clock process-wide and installs nullptr at its end.
 */
#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/foundation/runloop/Timer.h"
#include "platform/foundation/time/ManualClock.h"

#include <atomic>
#include <gtest/gtest.h>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace foundation;
using namespace std::chrono_literals;

TEST(MainQueue, RunsWorkOnTheMainThreadInPostingOrderFromAnyThread) {
    // Both vectors are touched only by items on the main queue, which run on the main thread while
    // it pumps the loop, so they need no lock.
    std::vector<int> order;
    std::vector<bool> onMain;
    // Posted from a worker thread while the main thread posts too: each
    // thread's items keep their relative order and all run on the main thread.
    std::thread poster([&] {
        for (int i = 100; i < 150; ++i)
            DispatchQueue::main().async([&, i] {
                order.push_back(i);
                onMain.push_back(RunLoop::isMainThread());
            });
    });
    // These posts interleave with the worker's in no fixed way, so only each thread's own order is
    // checked below.
    for (int i = 0; i < 50; ++i)
        DispatchQueue::main().async([&, i] {
            order.push_back(i);
            onMain.push_back(RunLoop::isMainThread());
        });
    // Joining first means all 100 items are queued before the loop runs; the 5s limit makes
    // runUntil return false instead of hanging if some never run.
    poster.join();
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return order.size() == 100; }, 5s));
    std::vector<int> mainItems, workerItems;
    for (int value : order)
        (value < 100 ? mainItems : workerItems).push_back(value);
    EXPECT_TRUE(std::is_sorted(mainItems.begin(), mainItems.end()));
    EXPECT_TRUE(std::is_sorted(workerItems.begin(), workerItems.end()));
    EXPECT_EQ(std::count(onMain.begin(), onMain.end(), true), 100);
}

TEST(MainQueue, NeverRunsWorkInline) {
    bool ran = false;
    // Posting from the main thread itself only queues the item; it runs once the loop is pumped.
    DispatchQueue::main().async([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return ran; }, 5s));
}

TEST(MainQueue, DelayedWorkRunsAfterImmediateWork) {
    std::vector<std::string> order;
    // Queued first but due 20ms later, the delayed item must still run after the immediate one.
    DispatchQueue::main().asyncAfter(20ms, [&] { order.push_back("later"); });
    DispatchQueue::main().async([&] { order.push_back("now"); });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return order.size() == 2; }, 5s));
    EXPECT_EQ(order, (std::vector<std::string>{"now", "later"}));
}

TEST(RunLoop, RunUntilGivesUpAtItsLimit) {
    const auto start = std::chrono::steady_clock::now();
    // A condition that never holds makes runUntil return false, and only once the full 30ms have
    // passed.
    EXPECT_FALSE(RunLoop::main().runUntil([] { return false; }, 30ms));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 30ms);
}

TEST(SerialQueue, RunsOneItemAtATimeInOrderOnItsOwnThread) {
    auto queue = DispatchQueue::createSerial("test.serial");
    std::mutex mutex;
    std::vector<int> order;
    // fetch_add returns the count from before this item entered, so any nonzero value means
    // another item was running at the same time.
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false, onMain = false;
    for (int i = 0; i < 200; ++i)
        queue->async([&, i] {
            if (running.fetch_add(1) != 0)
                overlapped = true;
            if (RunLoop::isMainThread())
                onMain = true;
            {
                // The lock orders these writes, made on the queue's thread, with the reads on the
                // test thread below.
                std::lock_guard lock(mutex);
                order.push_back(i);
            }
            running.fetch_sub(1);
        });
    bool finished = false;
    // The queue is serial, so this last item runs after all 200, and its hop to the main queue
    // sets finished on the thread that reads it.
    queue->async([&] { DispatchQueue::main().async([&] { finished = true; }); });
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return finished; }, 5s));
    EXPECT_FALSE(overlapped);
    EXPECT_FALSE(onMain);
    std::lock_guard lock(mutex);
    ASSERT_EQ(order.size(), 200u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST(SerialQueue, FinishesPostedWorkWhenReleasedAndMayBeReleasedByItsOwnWork) {
    std::atomic<int> count = 0;
    {
        auto queue = DispatchQueue::createSerial("test.release");
        // Leaving the scope drops the only reference; count is read right after, so releasing the
        // queue has already run all ten items.
        for (int i = 0; i < 10; ++i)
            queue->async([&] { ++count; });
    }
    EXPECT_EQ(count.load(), 10);

    auto queue = DispatchQueue::createSerial("test.self-release");
    // The heap-held copy keeps the queue alive once the test's own reference is gone, so deleting
    // it inside the item makes the last release happen on the queue's own thread.
    std::shared_ptr<DispatchQueue>* holder = new std::shared_ptr<DispatchQueue>(queue);
    bool released = false;
    queue->async([holder, &released] {
        delete holder; // drops the last reference from inside the queue
        DispatchQueue::main().async([&released] { released = true; });
    });
    // After this reset the holder is the last reference.
    queue.reset();
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return released; }, 5s));
}

TEST(Timer, OneShotFiresOnceRepeatingFiresUntilInvalidatedDestroyedNeverFires) {
    int oneShot = 0, repeating = 0, destroyed = 0;
    auto once = Timer::scheduled(5ms, [&] { ++oneShot; });
    std::unique_ptr<Timer> repeat;
    // The action reaches its own timer through repeat, captured by reference, and invalidates it
    // on the third firing.
    repeat = Timer::scheduled(
        5ms,
        [&] {
            if (++repeating == 3)
                repeat->invalidate();
        },
        /*repeats=*/true);
    // Destroyed at once, this timer must never fire, which a count of 0 shows below.
    Timer::scheduled(5ms, [&] { ++destroyed; }).reset();
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return repeating == 3 && oneShot == 1; }, 5s));
    // The extra 30ms gives the one-shot, the invalidated repeat and the destroyed timer time to
    // fire again if they could.
    RunLoop::main().runFor(30ms);
    EXPECT_EQ(oneShot, 1);
    EXPECT_EQ(repeating, 3);
    EXPECT_EQ(destroyed, 0);
    // A one-shot timer reports invalid once it has fired.
    EXPECT_FALSE(once->isValid());
}

TEST(Timer, ActionMayDestroyItsOwnTimer) {
    bool fired = false;
    std::unique_ptr<Timer> timer;
    timer = Timer::scheduled(1ms, [&] {
        // The timer is destroyed inside its own action, and the action must keep running
        // afterwards to set fired.
        timer.reset();
        fired = true;
    });
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return fired; }, 5s));
    EXPECT_EQ(timer, nullptr);
}

TEST(ManualClock, FiresTimersAndDelayedWorkInDueOrderOnlyWhenAdvanced) {
    auto clock = ManualClock::create();
    // Timers and delayed work scheduled from here on are timed by this clock, not by real time.
    Clock::install(clock);
    std::vector<std::string> fired;
    auto late = Timer::scheduled(1550ms, [&] { fired.push_back("late"); });
    auto early = Timer::scheduled(200ms, [&] { fired.push_back("early"); });
    std::unique_ptr<Timer> ticking;
    int ticks = 0;
    ticking = Timer::scheduled(
        500ms,
        [&] {
            if (++ticks == 3)
                ticking.reset(); // a repeating timer may end itself from its action
        },
        /*repeats=*/true);
    auto cancelled = Timer::scheduled(100ms, [&] { fired.push_back("cancelled"); });
    cancelled.reset();
    DispatchQueue::main().asyncAfter(300ms, [&] {
        fired.push_back("after");
        // Work scheduled while advancing still fires within the same advance when due.
        DispatchQueue::main().asyncAfter(0ms, [&] { fired.push_back("chained"); });
    });

    RunLoop::main().runPending();
    EXPECT_TRUE(fired.empty()); // real time does not move this clock

    // At 1549ms, early (200ms) and after (300ms) have fired, chained was posted at 300ms with no
    // delay and fires in the same advance, and ticking fired at 500, 1000 and 1500ms, ending
    // itself on the third; late, due at 1550ms, is still 1ms away.
    clock->advance(1549ms);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "after", "chained"}));
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(late->isValid());
    EXPECT_FALSE(early->isValid());

    clock->advance(1ms);
    EXPECT_EQ(fired.back(), "late");
    EXPECT_FALSE(late->isValid());
    // Nothing is left pending: late has fired, ticking and cancelled were destroyed, and all
    // delayed work ran.
    EXPECT_EQ(clock->pendingCount(), 0u);
    EXPECT_EQ(clock->monotonicNow(), 1550ms);
    // Installing nullptr drops the manual clock before other tests run.
    Clock::install(nullptr);
}

TEST(Timer, IntervalFromSecondsRoundsToMillisecondsAndStaysInRange) {
    // 1.55 in binary is slightly below 1.55, so a thousand times it falls just under 1550; getting
    // 1550ms shows rounding to nearest, not truncation. 0.4ms rounds to 0, negative and NaN give
    // 0, and infinity is capped at 4294967295ms, the largest unsigned 32-bit count.
    EXPECT_EQ(Timer::interval(1.55), 1550ms);
    EXPECT_EQ(Timer::interval(0.0004), 0ms);
    EXPECT_EQ(Timer::interval(-2), 0ms);
    EXPECT_EQ(Timer::interval(std::numeric_limits<double>::quiet_NaN()), 0ms);
    EXPECT_EQ(Timer::interval(std::numeric_limits<double>::infinity()),
              std::chrono::milliseconds(4294967295));
}
