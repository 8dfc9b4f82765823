/*
 * Keeps a timeline of pattern playbacks for a device with no actuator, and reports on a private
 * serial queue when every playback has ended. Players made by makePlayer call back into
 * startPlayer and stopPlayer. These add or cut short HapticPlayback records under one mutex, then
 * ask the clock to wake the engine at the time that matters. Each wake-up moves to the engine
 * queue and runs checkPlayersFinished, which calls the finished handler once per batch of starts
 * and may stop the engine. start() must succeed before any player can start.
 */
#include "platform/device/haptics/HapticEngine.h"

#include <algorithm>
#include <atomic>

namespace device {
namespace {

// Process-wide default that create() reads; as a function-local static it is initialised on first
// use, whoever asks first.
std::atomic<bool>& deviceSupport() {
    static std::atomic<bool> supported{false};
    return supported;
}

double endOf(const HapticPlayback& playback) {
    return playback.stoppedAt ? std::min(*playback.stoppedAt, playback.endTime) : playback.endTime;
}

} // namespace

bool HapticEngine::deviceSupportsHaptics() {
    return deviceSupport().load();
}

void HapticEngine::setDeviceSupportsHaptics(bool supported) {
    deviceSupport().store(supported);
}

std::shared_ptr<HapticEngine> HapticEngine::create(Configuration configuration) {
    // Built with new because the constructor is private, which std::make_shared cannot reach.
    return std::shared_ptr<HapticEngine>(new HapticEngine(
        configuration.hasHardware.value_or(deviceSupportsHaptics()),
        configuration.clock ? std::move(configuration.clock) : foundation::Clock::current()));
}

HapticEngine::HapticEngine(bool hasHardware, std::shared_ptr<foundation::Clock> clock)
    : m_hasHardware(hasHardware)
    , m_clock(std::move(clock))
    , m_queue(foundation::DispatchQueue::createSerial("device.haptic-engine")) {}

std::expected<void, HapticError> HapticEngine::start() {
    if (!m_hasHardware)
        return std::unexpected(
            HapticError{HapticError::Code::hardwareUnavailable,
                        "The haptic engine cannot start: this device has no haptics hardware"});
    std::lock_guard lock(m_mutex);
    m_running = true;
    return {};
}

void HapticEngine::stop(std::function<void(std::optional<HapticError>)> completion) {
    {
        std::lock_guard lock(m_mutex);
        // Cuts short every playback still sounding now; it runs under the lock, like every other
        // change to m_playbacks.
        stopPlaybacks(currentTime());
        m_running = false;
        // Cleared so that after a later start() the handler waits for a new player start instead
        // of reporting runs this stop ended.
        m_awaitingFinish = false;
    }
    if (completion)
        m_queue->async([completion = std::move(completion)] { completion(std::nullopt); });
}

double HapticEngine::currentTime() const {
    return foundation::secondsOf(m_clock->monotonicNow());
}

bool HapticEngine::isRunning() const {
    std::lock_guard lock(m_mutex);
    return m_running;
}

std::expected<std::shared_ptr<HapticPatternPlayer>, HapticError>
HapticEngine::makePlayer(const std::shared_ptr<HapticPattern>& pattern) {
    std::lock_guard lock(m_mutex);
    // A configured failure takes precedence over the null-pattern check.
    if (m_playerCreationFailure)
        return std::unexpected(*m_playerCreationFailure);
    if (!pattern)
        return std::unexpected(
            HapticError{HapticError::Code::invalidPattern, "A pattern player needs a pattern"});
    // Identifiers count up from 1, so the default playerID of 0 in HapticPlayback never matches a
    // player.
    return std::shared_ptr<HapticPatternPlayer>(
        new HapticPatternPlayer(weak_from_this(), pattern, m_nextPlayerID++));
}

void HapticEngine::failPlayerCreation(std::optional<HapticError> error) {
    std::lock_guard lock(m_mutex);
    m_playerCreationFailure = std::move(error);
}

void HapticEngine::notifyWhenPlayersFinished(FinishedHandler handler) {
    std::lock_guard lock(m_mutex);
    m_finishedHandler = std::move(handler);
}

std::vector<HapticPlayback> HapticEngine::playbacks() const {
    std::lock_guard lock(m_mutex);
    return m_playbacks;
}

std::expected<void, HapticError> HapticEngine::startPlayer(const HapticPatternPlayer& player, double atTime) {
    double end = 0;
    {
        std::lock_guard lock(m_mutex);
        if (!m_running)
            return std::unexpected(
                HapticError{HapticError::Code::engineNotRunning, "The haptic engine is not running"});
        // Past times, including hapticTimeImmediate (0), start now. At engine time 10.0 with a 1.5
        // s pattern, start is 10.0 and end is 11.5, and an earlier run of this player ending at
        // 12.0 gets stoppedAt 10.0.
        const double start = std::max(atTime, currentTime());
        end = start + player.pattern()->duration();
        // A player plays one pattern at a time: starting again ends the earlier run.
        for (auto& playback : m_playbacks)
            if (playback.playerID == player.identifier() && endOf(playback) > start)
                playback.stoppedAt = start;
        m_playbacks.push_back(
            HapticPlayback{player.identifier(), player.pattern()->events(), start, end, {}});
        // Arms the finished handler for this batch of starts.
        m_awaitingFinish = true;
    }
    // Scheduled after the lock is released; the wake-up at `end` checks whether this and every
    // other playback has ended.
    wakeAt(end);
    return {};
}

void HapticEngine::stopPlayer(const HapticPatternPlayer& player, double atTime) {
    double stop = 0;
    {
        std::lock_guard lock(m_mutex);
        stop = std::max(atTime, currentTime());
        for (auto& playback : m_playbacks)
            if (playback.playerID == player.identifier() && endOf(playback) > stop)
                playback.stoppedAt = stop;
    }
    // The player may now end before the wake-up its start scheduled, so another wake-up is set for
    // the stop time.
    wakeAt(stop);
}

// Callers hold m_mutex.
void HapticEngine::stopPlaybacks(double time) {
    for (auto& playback : m_playbacks)
        if (endOf(playback) > time)
            playback.stoppedAt = time;
}

void HapticEngine::wakeAt(double time) {
    // Rounded up, so the engine never wakes before `time` and finds the
    // players still playing.
    const auto delay = std::chrono::ceil<foundation::Clock::Duration>(
        std::chrono::duration<double>(std::max(0.0, time - currentTime())));
    // The clock may outlive the engine: the wake-up holds it weakly and hands
    // over to the engine's own queue, where the finished-players handler runs.
    m_clock->schedule(delay, false, [weak = weak_from_this()] {
        if (auto engine = weak.lock())
            engine->m_queue->async([weak] {
                if (auto engine = weak.lock())
                    engine->checkPlayersFinished();
            });
    });
}

// Reports only when the engine runs, a start has happened since the last report, and no playback
// still sounds; an early wake-up finds a playback still sounding and returns.
void HapticEngine::checkPlayersFinished() {
    FinishedHandler handler;
    {
        std::lock_guard lock(m_mutex);
        const double now = currentTime();
        const bool anyPlaying =
            std::ranges::any_of(m_playbacks, [now](const auto& p) { return endOf(p) > now; });
        if (!m_running || !m_awaitingFinish || anyPlaying)
            return;
        m_awaitingFinish = false;
        handler = m_finishedHandler;
    }
    // The handler runs after the lock is released, because stop() takes the same non-recursive
    // mutex and would deadlock if called while it is held.
    if (handler && handler(std::nullopt) == FinishedAction::stopEngine)
        stop();
}

} // namespace device
