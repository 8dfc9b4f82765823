#pragma once

namespace ui {

// An edge, size or centre line of a view or layout guide. Leading and trailing
// are left and right (text runs left to right here).
enum class LayoutAttribute { left, right, top, bottom, leading, trailing, width, height, centerX, centerY };

// How the two sides of a constraint compare.
enum class LayoutRelation { lessThanOrEqual, equal, greaterThanOrEqual };

// The direction an attribute (or a stack view) runs in.
enum class LayoutAxis { horizontal, vertical };

// The axis an attribute lies along: vertical for top, bottom, height and centerY.
constexpr LayoutAxis axisOf(LayoutAttribute attribute) {
    switch (attribute) {
    case LayoutAttribute::top:
    case LayoutAttribute::bottom:
    case LayoutAttribute::height:
    case LayoutAttribute::centerY:
        return LayoutAxis::vertical;
    default:
        return LayoutAxis::horizontal;
    }
}

} // namespace ui
