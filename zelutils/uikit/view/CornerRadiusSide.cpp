/*
 * Maps each rounding choice to the set of layer corners it names, built by OR-ing the
 * single-corner flags; roundCorners in the view appearance utilities hands the result to the layer
 * as its masked corners.
 */
#include "zelutils/uikit/view/CornerRadiusSide.h"

namespace zel::View {

using graphics::RectCorner;

RectCorner cornerSide(CornerRadiusSide side) {
    switch (side) {
    case CornerRadiusSide::bottomLeft:
        return RectCorner::bottomLeft;
    case CornerRadiusSide::bottomRight:
        return RectCorner::bottomRight;
    case CornerRadiusSide::topLeft:
        return RectCorner::topLeft;
    case CornerRadiusSide::topRight:
        return RectCorner::topRight;
    case CornerRadiusSide::left:
        // Each side choice joins the two corners on that edge; for example, left gives top-left
        // and bottom-left, which is mask 1 | 4 = 5.
        return RectCorner::topLeft | RectCorner::bottomLeft;
    case CornerRadiusSide::right:
        return RectCorner::topRight | RectCorner::bottomRight;
    case CornerRadiusSide::top:
        return RectCorner::topLeft | RectCorner::topRight;
    case CornerRadiusSide::bottom:
        return RectCorner::bottomLeft | RectCorner::bottomRight;
    case CornerRadiusSide::all:
        return RectCorner::allCorners;
    case CornerRadiusSide::bottomLeftAndTopRight:
        return RectCorner::topRight | RectCorner::bottomLeft;
    case CornerRadiusSide::exceptTopLeft:
        return RectCorner::topRight | RectCorner::bottomLeft | RectCorner::bottomRight;
    case CornerRadiusSide::exceptTopRight:
        return RectCorner::topLeft | RectCorner::bottomLeft | RectCorner::bottomRight;
    case CornerRadiusSide::exceptBottomLeft:
        return RectCorner::topLeft | RectCorner::topRight | RectCorner::bottomRight;
    case CornerRadiusSide::exceptBottomRight:
        return RectCorner::topLeft | RectCorner::topRight | RectCorner::bottomLeft;
    }
    // This is reached only for a value outside the enumerators, such as one cast from an integer,
    // and it falls back to rounding all four corners.
    return RectCorner::allCorners;
}

} // namespace zel::View
