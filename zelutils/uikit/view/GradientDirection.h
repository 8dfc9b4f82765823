#pragma once

#include "platform/graphics/Point.h"
#include "zelutils/Export.h"

namespace zel {

// The line a linear gradient runs along, as start and end points in the unit
// square of a gradient layer (x to the right, y downwards).
enum class GradientDirection {
    topToBottom,
    bottomToTop,
    leftToRight,
    rightToLeft,
    topLeftToBottomRight,
    topRightToBottomLeft,
    bottomLeftToTopRight,
    bottomRightToTopLeft,
};

// Where the gradient starts, in the unit square.
ZEL_API graphics::Point startPoint(GradientDirection direction);
// Where the gradient ends, in the unit square.
ZEL_API graphics::Point endPoint(GradientDirection direction);

} // namespace zel
