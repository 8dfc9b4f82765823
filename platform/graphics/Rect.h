#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/EdgeInsets.h"
#include "platform/graphics/Point.h"
#include "platform/graphics/Size.h"

#include <optional>

namespace graphics {

// An origin and a size in a y-down space. The min/mid/max accessors and every
// operation work on the standardised rectangle, so a negative width or height
// means the rectangle extends to the left or upwards of its origin.
//
//   Rect box{10, 20, 100, 50};
//   Rect inner = box.insetBy(EdgeInsets{.top = 8, .left = 12, .bottom = 8, .right = 8});
//   if (inner.contains(Point{50, 40})) { ... }
struct PLATFORM_API Rect {
    // Where the rectangle starts.
    Point origin;
    // How far it extends from its origin.
    Size size;

    constexpr Rect() = default;
    // The rectangle at `origin` of `size`.
    constexpr Rect(Point origin, Size size)
        : origin(origin)
        , size(size) {}
    // The rectangle at (x, y) of width by height.
    constexpr Rect(double x, double y, double width, double height)
        : origin{x, y}
        , size{width, height} {}

    // The empty rectangle at the origin.
    static constexpr Rect zero() { return {}; }

    // The left edge.
    double minX() const;
    // The horizontal centre.
    double midX() const;
    // The right edge.
    double maxX() const;
    // The top edge.
    double minY() const;
    // The vertical centre.
    double midY() const;
    // The bottom edge.
    double maxY() const;
    // Width and height of the standardised rectangle (never negative).
    double width() const;
    // The height, never negative.
    double height() const;

    // True when the width or the height is zero.
    bool isEmpty() const;

    // The same area with a non-negative width and height.
    Rect standardized() const;
    // Shrinks by dx on the left and right and dy at the top and bottom; negative values grow.
    Rect insetBy(double dx, double dy) const;
    // Shrinks by each inset at its own edge; negative values grow.
    Rect insetBy(const EdgeInsets& insets) const;
    // Moved by (dx, dy), the size kept.
    Rect offsetBy(double dx, double dy) const;
    // The smallest rectangle holding both; an empty rectangle counts as a point.
    Rect unionWith(const Rect& other) const;
    // The overlap, or none when the rectangles do not overlap.
    std::optional<Rect> intersection(const Rect& other) const;
    // Whether the rectangles overlap in an area.
    bool intersects(const Rect& other) const;
    // Half-open: a point on the minimum edges is inside, one on the maximum edges is not.
    bool contains(Point point) const;
    // Whether `other` lies wholly inside.
    bool contains(const Rect& other) const;
    // The smallest rectangle with whole-number coordinates that holds this one.
    Rect integral() const;

    // Same origin and size, as stored (not standardised).
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace graphics
