#pragma once

#include "platform/graphics/RectCorner.h"
#include "zelutils/Export.h"

namespace zel::View {

// The sides or corners of a view to round, each naming a set of layer
// corners (y grows downwards, so "top" is the smaller y).
enum class CornerRadiusSide {
    bottomLeft,
    bottomRight,
    topLeft,
    topRight,
    left,
    right,
    top,
    bottom,
    all,
    bottomLeftAndTopRight,
    exceptTopLeft,
    exceptTopRight,
    exceptBottomLeft,
    exceptBottomRight,
};

// The layer corners the side rounds (the mask: 1 top-left, 2 top-right,
// 4 bottom-left, 8 bottom-right).
ZEL_API graphics::RectCorner cornerSide(CornerRadiusSide side);

} // namespace zel::View
