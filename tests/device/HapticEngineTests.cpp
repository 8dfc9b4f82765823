/*
 * Tests for the haptic engine, driven by a manual clock that starts at 100 seconds so each time in
 * the engine is known exactly. Tests start players, advance the clock, then drain the engine's
 * queue so work due by then has run before anything is checked. The finished-players handler, its
 * stop-or-leave-running answer, the playback record, forced player-creation failures and the
 * refusals for a released engine or an invalid pattern are checked.
 */
#include "platform/device/haptics/HapticEngine.h"
#include "platform/foundation/time/ManualClock.h"

#include <cmath>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace {

using device::HapticEngine;
using device::HapticError;

// Builds a pattern of one continuous event at full intensity, starting at time 0 and lasting
// duration seconds. The result is dereferenced without a check, so duration must be valid.
std::shared_ptr<device::HapticPattern> pattern(double duration) {
    return *device::HapticPattern::create({{device::HapticEventType::hapticContinuous,
                                            {{device::HapticEventParameterID::hapticIntensity, 1}},
                                            0,
                                            duration}});
}

// Waits until everything already posted to the engine's queue has run.
void drain(HapticEngine& engine) {
    std::promise<void> reached;
    engine.queue().async([&] { reached.set_value(); });
    ASSERT_EQ(reached.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

class HapticEngineTest : public testing::Test {
protected:
    std::shared_ptr<foundation::ManualClock> clock =
        foundation::ManualClock::create({}, std::chrono::seconds(100));
    // The engine reads its time from clock, so a clock advance is the only way playback moves
    // forward.
    std::shared_ptr<HapticEngine> engine = HapticEngine::create({.hasHardware = true, .clock = clock});
};

TEST(HapticEngineHardware, WithoutHardwareTheEngineRefusesToStart) {
    auto engine = HapticEngine::create({.hasHardware = false});
    auto started = engine->start();
    ASSERT_FALSE(started);
    EXPECT_EQ(started.error().code, HapticError::Code::hardwareUnavailable);
    EXPECT_EQ(started.error().description,
              "The haptic engine cannot start: this device has no haptics hardware");
    // A failed start leaves the engine stopped.
    EXPECT_FALSE(engine->isRunning());
    // This machine has no actuator: an engine made without an answer has none either.
    EXPECT_FALSE(HapticEngine::create()->start());
}

TEST_F(HapticEngineTest, FinishedPlayersHandlerRunsOnTheEngineQueueOnceAllHavePlayedOut) {
    std::vector<double> calledAt;
    std::thread::id handlerThread;
    engine->notifyWhenPlayersFinished([&](auto) {
        calledAt.push_back(engine->currentTime());
        handlerThread = std::this_thread::get_id();
        return HapticEngine::FinishedAction::leaveRunning;
    });
    ASSERT_TRUE(engine->start());
    auto shortPlayer = *engine->makePlayer(pattern(1));
    auto longPlayer = *engine->makePlayer(pattern(2));
    // With the clock at 100, the short player runs 100 to 101 and the long one 100.5 to 102.5.
    ASSERT_TRUE(shortPlayer->start(device::hapticTimeImmediate));
    ASSERT_TRUE(longPlayer->start(100.5));

    clock->advance(std::chrono::milliseconds(1500));
    drain(*engine);
    // At 101.5 the short player has finished but the long one plays until 102.5.
    EXPECT_TRUE(calledAt.empty()) << "the second player still plays";

    clock->advance(std::chrono::milliseconds(1000));
    drain(*engine);
    // The handler runs exactly once, at 102.5 when the last player ends, and on the engine's queue
    // rather than the test thread.
    ASSERT_EQ(calledAt, std::vector<double>{102.5});
    EXPECT_NE(handlerThread, std::this_thread::get_id());
    EXPECT_TRUE(engine->isRunning()) << "the handler asked to leave it running";
}

TEST_F(HapticEngineTest, StopEngineAnswerStopsTheEngine) {
    engine->notifyWhenPlayersFinished([](auto) { return HapticEngine::FinishedAction::stopEngine; });
    ASSERT_TRUE(engine->start());
    auto player = *engine->makePlayer(pattern(2));
    ASSERT_TRUE(player->start(device::hapticTimeImmediate));
    // At 101.9 the two-second player started at 100 is still playing, so the handler has not run.
    clock->advance(std::chrono::milliseconds(1900));
    drain(*engine);
    EXPECT_TRUE(engine->isRunning());
    clock->advance(std::chrono::milliseconds(100));
    drain(*engine);
    // At 102.0 the player ends and the stopEngine answer stops the engine.
    EXPECT_FALSE(engine->isRunning());
    EXPECT_FALSE(player->start(device::hapticTimeImmediate)) << "a stopped engine plays nothing";
}

TEST_F(HapticEngineTest, RecordKeepsWhatPlayedAndWhenItWasCutShort) {
    ASSERT_TRUE(engine->start());
    auto player = *engine->makePlayer(pattern(2));
    ASSERT_TRUE(player->start(device::hapticTimeImmediate));
    // Stops at 100.5, half-way through a play that would have ended at 102, then plays again from
    // 100.5.
    clock->advance(std::chrono::milliseconds(500));
    ASSERT_TRUE(player->stop(device::hapticTimeImmediate));
    ASSERT_TRUE(player->start(device::hapticTimeImmediate));
    engine->stop();

    const auto record = engine->playbacks();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].events, pattern(2)->events());
    EXPECT_EQ(record[0].startTime, 100);
    EXPECT_EQ(record[0].endTime, 102);
    // endTime keeps the planned end, 102, while stoppedAt keeps the cut at 100.5.
    EXPECT_EQ(record[0].stoppedAt, 100.5);
    EXPECT_EQ(record[1].startTime, 100.5);
    EXPECT_EQ(record[1].stoppedAt, 100.5) << "stopping the engine stops its players";
}

TEST_F(HapticEngineTest, PlayerCreationCanBeMadeToFail) {
    engine->failPlayerCreation(HapticError{HapticError::Code::playerCreationFailed, "no player today"});
    auto refused = engine->makePlayer(pattern(1));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().description, "no player today");
    // Passing nullopt clears the forced failure, so the next player is made.
    engine->failPlayerCreation(std::nullopt);
    EXPECT_TRUE(engine->makePlayer(pattern(1)));
}

TEST_F(HapticEngineTest, PlayersOfAReleasedEngineAndBadPatternsAreRefused) {
    auto player = *engine->makePlayer(pattern(1));
    engine.reset();
    // Once the engine is released, an existing player's start and stop both fail with
    // engineReleased.
    EXPECT_EQ(player->start(device::hapticTimeImmediate).error().code, HapticError::Code::engineReleased);
    EXPECT_EQ(player->stop(device::hapticTimeImmediate).error().code, HapticError::Code::engineReleased);

    // A negative event time and a NaN duration both make pattern creation fail.
    EXPECT_FALSE(device::HapticPattern::create({{device::HapticEventType::hapticTransient, {}, -1, 0}}));
    EXPECT_FALSE(device::HapticPattern::create({{device::HapticEventType::hapticContinuous, {}, 0, NAN}}));
}

} // namespace
