/*
 * Drives a device haptic engine. play() builds a fixed continuous pattern, makes a player for it
 * and asks the engine to stop once its players finish. It then starts the engine and the player,
 * in that order, and stop() halts both. The player is kept in m_player so that stop() can reach
 * it. An error at any step is printed and ends the call early.
 */
#include "zelutils/services/HapticManager.h"

#include "platform/foundation/process/StandardOutput.h"

namespace zel {
namespace {

// The pattern is built anew on each play(), with intensity 2.0 and sharpness 1.0 from relative
// time 0 for 2 seconds.
std::expected<std::shared_ptr<device::HapticPattern>, device::HapticError> makeFixedPattern() {
    const device::HapticEvent event{
        .eventType = device::HapticEventType::hapticContinuous,
        .parameters = {{device::HapticEventParameterID::hapticIntensity, 2.0f},
                       {device::HapticEventParameterID::hapticSharpness, 1.0f}},
        .relativeTime = 0,
        .duration = 2.0,
    };
    return device::HapticPattern::create({event}, {});
}

} // namespace

std::shared_ptr<HapticManager> HapticManager::create(std::shared_ptr<device::HapticEngine> engine,
                                                     std::shared_ptr<HapticPatternable> pattern) {
    // A null engine stands for the device's default one, made here.
    if (!engine)
        engine = device::HapticEngine::create();
    return std::shared_ptr<HapticManager>(new HapticManager(std::move(engine), std::move(pattern)));
}

void HapticManager::play() {
    auto fail = [](const device::HapticError& error) {
        foundation::printLine("Failed to play: " + error.description);
    };
    auto pattern = makeFixedPattern();
    if (!pattern)
        return fail(pattern.error());
    auto player = m_hapticEngine->makePlayer(*pattern);
    if (!player)
        return fail(player.error());
    // Replaces any earlier player, and is set before the engine starts, so stop() can still reach
    // it when a later start step fails.
    m_player = std::move(*player);
    // Registered again on every play(); returning stopEngine lets the engine shut itself down
    // after its players finish.
    m_hapticEngine->notifyWhenPlayersFinished([](const std::optional<device::HapticError>&) {
        return device::HapticEngine::FinishedAction::stopEngine;
    });
    // The engine is started before the player, which plays on it.
    if (auto started = m_hapticEngine->start(); !started)
        return fail(started.error());
    if (auto started = m_player->start(device::hapticTimeImmediate); !started)
        return fail(started.error());
}

void HapticManager::stop() {
    // The engine is stopped even when play() never produced a player.
    m_hapticEngine->stop();
    if (!m_player)
        return;
    if (auto stopped = m_player->stop(device::hapticTimeImmediate); !stopped)
        foundation::printLine("Failed to stop: " + stopped.error().description);
}

} // namespace zel
