#pragma once

namespace ui {

// An edge, size or centre line of a view or layout guide. Leading and trailing
// are left and right (text runs left to right here).
enum class LayoutAttribute { left, right, top, bottom, leading, trailing, width, height, centerX, centerY };

enum class LayoutRelation { lessThanOrEqual, equal, greaterThanOrEqual };

enum class LayoutAxis { horizontal, vertical };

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
