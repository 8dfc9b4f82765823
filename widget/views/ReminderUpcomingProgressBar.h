#pragma once

#include "platform/widgethost/view/View.h"

#include <cstdint>

namespace dewdrop {

// How far the next watering is: a bar whose done part grows as the day comes
// closer, a marker (a ring with a drop) where it ends, and the rest. It takes
// the width it is offered and reads its size from its layout.
struct ReminderUpcomingProgressBar {
    std::int64_t days = 0;
    std::int64_t interval = 0;

    // (days - 1) / interval, kept between 0.05 and 0.8.
    static double doneFraction(std::int64_t days, std::int64_t interval);

    widgethost::View body() const;
};

} // namespace dewdrop
