#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/foundation/runloop/Timer.h"
#include "platform/foundation/time/ManualClock.h"
#include "platform/ui/animation/MediaClock.h"
#include "platform/ui/view/View.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::chrono_literals;

// Timers, delayed main-queue work and animations all count on the installed
// clock: one advance brings each to its moment, in the order they fall due,
// and what fires sees media time at its own moment.
TEST(OneClock, AdvancingFiresATimerDelayedWorkAndAnAnimationCompletionInDueOrder) {
    auto clock = foundation::ManualClock::create({}, 100s);
    foundation::Clock::install(clock);
    struct Fired {
        std::string what;
        double mediaTime;
        bool operator==(const Fired&) const = default;
    };
    std::vector<Fired> fired;
    auto record = [&](std::string what) { fired.push_back({std::move(what), ui::MediaClock::now()}); };

    auto view = ui::View::create({0, 0, 10, 10});
    auto timer = foundation::Timer::scheduled(300ms, [&] { record("timer"); });
    ui::View::animate(
        0.2, [&] { view->setAlpha(0); },
        [&](bool) {
            record("animation");
            EXPECT_TRUE(view->layer()->animationKeys().empty())
                << "the animation has ended by its completion";
        });
    foundation::DispatchQueue::main().asyncAfter(100ms, [&] { record("delayed"); });
    EXPECT_FALSE(view->layer()->animationKeys().empty());

    foundation::RunLoop::main().runPending();
    EXPECT_TRUE(fired.empty()) << "real time does not move the installed clock";

    clock->advance(1s);
    foundation::RunLoop::main().runPending();
    EXPECT_EQ(fired, (std::vector<Fired>{{"delayed", 100.1}, {"animation", 100.2}, {"timer", 100.3}}));
    EXPECT_DOUBLE_EQ(ui::MediaClock::now(), 101);
    foundation::Clock::install(nullptr);
}
