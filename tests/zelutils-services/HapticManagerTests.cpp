/*
 * Exercises zel::HapticManager against a device::HapticEngine built on a manual clock, so pattern
 * timing moves only when the test advances the clock. The tests read back the engine's record of
 * playbacks to check that play starts one fixed continuous event, that the engine stops itself
 * after two seconds of clock time, that a second play replaces the player, and that stop cuts
 * playback and stops the engine. They also check that failures print a single line without
 * breaking later calls. The end of the file checks the HapticPatternProvider concept at compile
 * time.
 */
#include "platform/device/haptics/HapticEngine.h"
#include "platform/foundation/time/ManualClock.h"
#include "zelutils/services/HapticManager.h"
#include "zelutils/services/HapticPatternProvider.h"

#include <future>
#include <gtest/gtest.h>

namespace {

using device::HapticEngine;

void drain(HapticEngine& engine) {
    std::promise<void> reached;
    // The marker is queued behind any work the clock advance posted to the engine's queue, so once
    // it runs the engine's state can be read. Ten seconds bounds the wait.
    engine.queue().async([&] { reached.set_value(); });
    ASSERT_EQ(reached.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

class HapticManagerTest : public testing::Test {
protected:
    std::shared_ptr<foundation::ManualClock> clock = foundation::ManualClock::create();
    // Uses the clock above, which must therefore be declared first; hasHardware lets start
    // succeed.
    std::shared_ptr<HapticEngine> engine = HapticEngine::create({.hasHardware = true, .clock = clock});
    std::shared_ptr<zel::HapticManager> manager = zel::HapticManager::create(engine);
};

TEST_F(HapticManagerTest, PlayStartsTheEngineWithTheFixedContinuousEvent) {
    testing::internal::CaptureStdout();
    manager->play();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(engine->isRunning());

    const auto record = engine->playbacks();
    ASSERT_EQ(record.size(), 1u);
    // Continuous event, intensity 2.0, sharpness 1.0, relative time 0 and duration 2.0. That
    // duration is what the next test's two-second stop relies on.
    const device::HapticEvent expected{device::HapticEventType::hapticContinuous,
                                       {{device::HapticEventParameterID::hapticIntensity, 2.0f},
                                        {device::HapticEventParameterID::hapticSharpness, 1.0f}},
                                       0,
                                       2.0};
    EXPECT_EQ(record[0].events, std::vector{expected});
    EXPECT_EQ(record[0].startTime, 0);
}

TEST_F(HapticManagerTest, TheEngineStopsItselfOnceTheTwoSecondsHavePlayedOut) {
    manager->play();
    // 1990 ms is 10 ms short of the 2.0-second event, so the engine still runs; the further 10 ms
    // reaches 2000 ms and it stops itself.
    clock->advance(std::chrono::milliseconds(1990));
    drain(*engine);
    EXPECT_TRUE(engine->isRunning());
    clock->advance(std::chrono::milliseconds(10));
    drain(*engine);
    EXPECT_FALSE(engine->isRunning());

    // A later play starts it again.
    manager->play();
    EXPECT_TRUE(engine->isRunning());
}

TEST_F(HapticManagerTest, PlayingAgainReplacesAndReleasesThePlayer) {
    manager->play();
    // A weak_ptr observes the player without keeping it alive, so expired() shows that nothing
    // held the first player once play replaced it.
    std::weak_ptr<device::HapticPatternPlayer> first = manager->player();
    manager->play();
    EXPECT_TRUE(first.expired());
    EXPECT_NE(manager->player(), nullptr);
    EXPECT_EQ(engine->playbacks().size(), 2u);
}

TEST_F(HapticManagerTest, StopBeforePlayStopsTheEngineAndWritesNothing) {
    // Started directly, so stop has a running engine to stop even though the manager never played.
    ASSERT_TRUE(engine->start());
    testing::internal::CaptureStdout();
    manager->stop();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(engine->isRunning());
}

TEST_F(HapticManagerTest, StopCutsThePlayingPatternShort) {
    manager->play();
    clock->advance(std::chrono::milliseconds(500));
    manager->stop();
    EXPECT_FALSE(engine->isRunning());
    // 500 ms on the manual clock is recorded as 0.5 seconds into the playback.
    EXPECT_EQ(engine->playbacks().at(0).stoppedAt, 0.5);
}

TEST(HapticManagerFailures, FailuresBecomeOneLineAndTheManagerStaysUsable) {
    // Without hardware the engine cannot start, and the manager prints that error after "Failed to
    // play: ".
    auto engine = HapticEngine::create({.hasHardware = false, .clock = foundation::ManualClock::create()});
    auto manager = zel::HapticManager::create(engine);
    testing::internal::CaptureStdout();
    manager->play();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Failed to play: The haptic engine cannot start: this device has no haptics hardware\n");
    EXPECT_TRUE(engine->playbacks().empty()) << "nothing plays";

    auto working = HapticEngine::create({.hasHardware = true, .clock = foundation::ManualClock::create()});
    auto other = zel::HapticManager::create(working);
    other->play();
    auto kept = other->player();
    // Makes the next player creation fail with this error; the printed line is the prefix followed
    // by the error's text "busy".
    working->failPlayerCreation(device::HapticError{device::HapticError::Code::playerCreationFailed, "busy"});
    testing::internal::CaptureStdout();
    other->play();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failed to play: busy\n");
    EXPECT_EQ(other->player(), kept) << "a failed creation keeps the earlier player";
}

// The provider role: made from nothing, hands out a pattern source.
struct FixedProvider {
    // Returns an empty pointer, because only the member's shape matters to the concept.
    std::shared_ptr<zel::HapticPatternable> patternSource() const { return {}; }
};
static_assert(zel::HapticPatternProvider<FixedProvider>);
// int is default-constructible but rejected, so the concept needs more than construction from
// nothing.
static_assert(!zel::HapticPatternProvider<int>);

} // namespace
