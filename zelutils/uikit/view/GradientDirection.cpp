/*
 * Turns a gradient direction into the start and end points a gradient layer takes, both in the
 * unit square. The end is derived from the start, so only startPoint lists the cases.
 */
#include "zelutils/uikit/view/GradientDirection.h"

namespace zel {

graphics::Point startPoint(GradientDirection direction) {
    switch (direction) {
    case GradientDirection::topToBottom:
        return {0.5, 0};
    case GradientDirection::bottomToTop:
        return {0.5, 1};
    case GradientDirection::leftToRight:
        return {0, 0.5};
    case GradientDirection::rightToLeft:
        return {1, 0.5};
    case GradientDirection::topLeftToBottomRight:
        return {0, 0};
    case GradientDirection::topRightToBottomLeft:
        return {1, 0};
    case GradientDirection::bottomLeftToTopRight:
        return {0, 1};
    case GradientDirection::bottomRightToTopLeft:
        return {1, 1};
    }
    // A value outside the enumerators starts like topToBottom, so its end comes out as (0.5, 1).
    return {0.5, 0};
}

graphics::Point endPoint(GradientDirection direction) {
    // Every direction ends where its opposite starts.
    const graphics::Point start = startPoint(direction);
    return {1 - start.x, 1 - start.y};
}

} // namespace zel
