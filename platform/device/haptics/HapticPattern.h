#pragma once

#include "platform/device/haptics/HapticError.h"
#include "platform/device/haptics/HapticEvent.h"

#include <expected>
#include <memory>

namespace device {

// An immutable list of haptic events, with the parameter changes that go with them.
class PLATFORM_API HapticPattern {
public:
    // Refuses negative or non-finite times and durations.
    static std::expected<std::shared_ptr<HapticPattern>, HapticError>
    create(std::vector<HapticEvent> events, std::vector<HapticDynamicParameter> parameters = {});

    // The events, as given.
    const std::vector<HapticEvent>& events() const { return m_events; }
    // The parameter changes, as given.
    const std::vector<HapticDynamicParameter>& parameters() const { return m_parameters; }
    // Seconds from the start to the end of the last event.
    double duration() const;

private:
    HapticPattern(std::vector<HapticEvent> events, std::vector<HapticDynamicParameter> parameters)
        : m_events(std::move(events))
        , m_parameters(std::move(parameters)) {}

    std::vector<HapticEvent> m_events;
    std::vector<HapticDynamicParameter> m_parameters;
};

} // namespace device
