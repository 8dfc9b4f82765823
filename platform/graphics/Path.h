#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/Point.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/RectCorner.h"
#include "platform/graphics/Size.h"

#include <array>
#include <optional>
#include <vector>

namespace graphics {

// Which areas of a self-overlapping outline count as inside.
enum class FillRule { nonZero, evenOdd };

// A vector outline in a y-down space, kept as move, line, cubic curve and close
// elements. Quadratic curves and arcs are stored as the cubic curves that draw
// them. Angles are in radians from the +x axis towards +y; the clockwise flag
// means increasing angles, which turn clockwise on screen. An arc that starts
// while a subpath is open is joined to it by a straight line.
//
//   Path ring = Path::arc({35, 35}, 30, -std::numbers::pi / 2, 3 * std::numbers::pi / 2, true);
//   Path tab = Path::roundedRect({0, 0, 40, 8}, RectCorner::topLeft | RectCorner::bottomLeft, {4, 4});
//   bool hit = tab.contains({1, 4});
class PLATFORM_API Path {
public:
    // What one element does.
    enum class ElementType { moveTo, lineTo, curveTo, closeSubpath };
    // moveTo and lineTo use points[0]; curveTo holds control 1, control 2, end point.
    struct Element {
        // What the element does.
        ElementType type = ElementType::moveTo;
        // Its points (see above).
        std::array<Point, 3> points{};

        // Same type and points.
        friend constexpr bool operator==(const Element&, const Element&) = default;
    };

    Path() = default;

    // Starts at the origin corner and runs clockwise on screen.
    static Path rect(const Rect& rect);
    // Starts at the right end of the horizontal axis and runs clockwise on screen.
    static Path ellipse(const Rect& rect);
    // Corners with the radius, limited to half the width and half the height.
    static Path roundedRect(const Rect& rect, double cornerRadius);
    // Only the given corners are rounded, each with the radii (limited to half the
    // width and half the height); the others are square.
    static Path roundedRect(const Rect& rect, RectCorner corners, Size cornerRadii);
    // An arc of the circle from `startAngle` to `endAngle`.
    static Path arc(Point center, double radius, double startAngle, double endAngle, bool clockwise);

    // Starts a new subpath at `to`.
    void move(Point to);
    // Segments need a current point; without one they start a new subpath at their end.
    void addLine(Point to);
    // A quadratic curve to `to`, pulled towards `control`.
    void addQuadCurve(Point to, Point control);
    // A cubic curve to `to`, pulled towards the two controls.
    void addCurve(Point to, Point control1, Point control2);
    // A sweep of 2 pi or more in the flag's direction draws a full circle.
    void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
    // A closed subpath around the rectangle, as rect() draws it.
    void addRect(const Rect& rect);
    // A closed subpath of the ellipse in the rectangle, as ellipse() draws it.
    void addEllipse(const Rect& rect);
    // Closes the current subpath with a line to its start.
    void close();
    // Adds the subpaths of `other`, as they are.
    void append(const Path& other);

    // Whether the path has no elements.
    bool isEmpty() const { return m_elements.empty(); }
    // The end of the last element; after a close, the start of the closed subpath.
    std::optional<Point> currentPoint() const { return m_current; }
    // The elements, in order.
    const std::vector<Element>& elements() const { return m_elements; }

    // The smallest rectangle holding every point the path passes through (not its
    // control points); zero for an empty path.
    Rect bounds() const;
    // Whether the point is inside the filled area, each open subpath taken as closed
    // (false when the drawing backend is missing).
    bool contains(Point point, FillRule rule = FillRule::nonZero) const;

    // Maps every point through `transform`.
    void apply(const AffineTransform& transform);
    // A copy mapped through `transform`.
    Path applying(const AffineTransform& transform) const;

    // Length of the outline, closing segments included.
    double length() const;
    // The part of the outline between two fractions of its length (0...1), as drawn
    // by a stroke that starts at `from` and ends at `to`.
    Path trimmed(double from, double to) const;

    // Same elements.
    friend bool operator==(const Path&, const Path&) = default;

private:
    void ensureCurrentPoint(Point fallback);

    std::vector<Element> m_elements;
    std::optional<Point> m_current;
    std::optional<Point> m_subpathStart;
};

} // namespace graphics
