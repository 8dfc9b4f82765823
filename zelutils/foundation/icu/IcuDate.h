#pragma once

#include "platform/foundation/time/Clock.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <unicode/timezone.h>
#include <unicode/utypes.h>

namespace zel::detail {

// ICU counts milliseconds in a double. Whole milliseconds and the rest are
// converted apart, so that a date with an exact millisecond stays exact.
inline UDate toIcu(foundation::Date date) {
    const auto whole = std::chrono::floor<std::chrono::milliseconds>(date.time_since_epoch());
    const auto rest = date.time_since_epoch() - whole;
    return double(whole.count()) + std::chrono::duration<double, std::milli>(rest).count();
}

inline foundation::Date fromIcu(UDate millis) {
    const double whole = std::floor(millis);
    return foundation::Date(std::chrono::milliseconds(std::int64_t(whole)) +
                            std::chrono::duration_cast<foundation::Date::duration>(
                                std::chrono::duration<double, std::milli>(millis - whole)));
}

// The zone with that identifier, or the device's zone (read now) for none or
// an identifier ICU does not know.
std::unique_ptr<icu::TimeZone> timeZoneOrDevice(const std::optional<std::string>& identifier);

} // namespace zel::detail
