#pragma once

#include "platform/device/haptics/HapticError.h"
#include "platform/device/haptics/HapticPatternPlayer.h"
#include "platform/device/haptics/HapticPlayback.h"
#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/foundation/time/Clock.h"

#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace device {

// The haptic engine. This machine has no actuator: an engine made for a device
// without haptics hardware (the default here) refuses to start; one made with
// hardware plays nothing physical but keeps a record of every playback, and
// tells its finished-players handler, on its own queue, when all players have
// played out.
//
//     auto engine = device::HapticEngine::create({.hasHardware = true});
//     engine->notifyWhenPlayersFinished(
//         [](auto) { return device::HapticEngine::FinishedAction::stopEngine; });
//     auto player = engine->makePlayer(pattern);
//     if (player && engine->start())
//         (*player)->start(device::hapticTimeImmediate);
class PLATFORM_API HapticEngine : public std::enable_shared_from_this<HapticEngine> {
public:
    // What an engine is made with.
    struct Configuration {
        // Whether the device has haptics hardware; unset follows deviceSupportsHaptics().
        std::optional<bool> hasHardware;
        // Where the engine's time (the clock's monotonic reading in seconds) and
        // its wake-ups come from; unset is the clock current at creation.
        std::shared_ptr<foundation::Clock> clock;
    };

    // What the engine does once all players have played out.
    enum class FinishedAction { stopEngine, leaveRunning };
    // Told that all players have played out (with the error that ended them, if any).
    using FinishedHandler = std::function<FinishedAction(std::optional<HapticError>)>;

    // A stopped engine.
    static std::shared_ptr<HapticEngine> create(Configuration configuration = {});

    // What engines made without an explicit answer assume; false unless a host sets it.
    static bool deviceSupportsHaptics();
    // Sets what engines made without an explicit answer assume.
    static void setDeviceSupportsHaptics(bool supported);

    // Starts the engine; fails with hardwareUnavailable without hardware.
    std::expected<void, HapticError> start();
    // Stops every player at once; `completion` runs on the engine's queue.
    void stop(std::function<void(std::optional<HapticError>)> completion = {});
    // Whether it has started and not stopped since.
    bool isRunning() const;

    std::expected<std::shared_ptr<HapticPatternPlayer>, HapticError>
    // A player of `pattern` on this engine; the engine need not run yet.
    makePlayer(const std::shared_ptr<HapticPattern>& pattern);
    // Makes every later makePlayer fail with `error`, or succeed again with none.
    void failPlayerCreation(std::optional<HapticError> error);

    // Called on the engine's queue each time all players have played out; the
    // engine does what the answer says.
    void notifyWhenPlayersFinished(FinishedHandler handler);

    // The engine's time, in seconds: the clock's monotonic reading.
    double currentTime() const;
    // The queue its handlers and completions run on.
    foundation::DispatchQueue& queue() { return *m_queue; }
    // Every playback since the engine was made, oldest first.
    std::vector<HapticPlayback> playbacks() const;

    HapticEngine(const HapticEngine&) = delete;
    HapticEngine& operator=(const HapticEngine&) = delete;

private:
    friend class HapticPatternPlayer;
    HapticEngine(bool hasHardware, std::shared_ptr<foundation::Clock> clock);

    std::expected<void, HapticError> startPlayer(const HapticPatternPlayer& player, double atTime);
    void stopPlayer(const HapticPatternPlayer& player, double atTime);
    void wakeAt(double time);
    void checkPlayersFinished();
    void stopPlaybacks(double time);

    const bool m_hasHardware;
    const std::shared_ptr<foundation::Clock> m_clock;
    std::shared_ptr<foundation::DispatchQueue> m_queue;

    mutable std::mutex m_mutex;
    bool m_running = false;
    bool m_awaitingFinish = false;
    std::uint64_t m_nextPlayerID = 1;
    std::optional<HapticError> m_playerCreationFailure;
    FinishedHandler m_finishedHandler;
    std::vector<HapticPlayback> m_playbacks;
};

} // namespace device
