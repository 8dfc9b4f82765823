#pragma once

#include "platform/widgethost/view/View.h"

namespace dewdrop {

// The small white piece that joins the progress bar to its marker: it flares
// from the bar's 8-point height to the marker's ring with two concave curves.
struct SmoothCorner {
    static constexpr double width = 5.5;
    static constexpr double height = 16;

    widgethost::View body() const;
};

} // namespace dewdrop
