/*
 * Checks every time in a pattern once, at creation, and works out a pattern's length from its
 * events. After that the pattern is handed out only behind a shared_ptr and never changes.
 */
#include "platform/device/haptics/HapticPattern.h"

#include <algorithm>
#include <cmath>

namespace device {
namespace {

// Rejects NaN, infinities and negatives; zero is allowed.
bool isValidTime(double seconds) {
    return std::isfinite(seconds) && seconds >= 0;
}

} // namespace

std::expected<std::shared_ptr<HapticPattern>, HapticError>
HapticPattern::create(std::vector<HapticEvent> events, std::vector<HapticDynamicParameter> parameters) {
    const bool eventsValid = std::ranges::all_of(events, [](const HapticEvent& event) {
        return isValidTime(event.relativeTime) && isValidTime(event.duration);
    });
    const bool parametersValid = std::ranges::all_of(parameters, [](const HapticDynamicParameter& parameter) {
        return isValidTime(parameter.relativeTime);
    });
    if (!eventsValid || !parametersValid)
        return std::unexpected(HapticError{HapticError::Code::invalidPattern,
                                           "A haptic pattern's times must be finite and not negative"});
    return std::shared_ptr<HapticPattern>(new HapticPattern(std::move(events), std::move(parameters)));
}

double HapticPattern::duration() const {
    // The latest event end, or 0 when there are no events. Events at 0.2 lasting 0.5 and at 1.0
    // lasting 0 give max(0.7, 1.0) = 1.0; duration counts whatever the event type.
    double end = 0;
    for (const auto& event : m_events)
        end = std::max(end, event.relativeTime + event.duration);
    return end;
}

} // namespace device
