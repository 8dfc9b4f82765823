/*
 * Rectangle geometry that works on the standardized form: the min and max accessors take the
 * smaller and larger of origin and origin plus size, width and height are absolute values, and the
 * operations build their results from these. A rectangle with a negative size therefore behaves
 * like its standardized counterpart, and most results come back with their origin at the minimum
 * corner.
 */
#include "platform/graphics/Rect.h"

#include <algorithm>
#include <cmath>

namespace graphics {

double Rect::minX() const {
    return std::min(origin.x, origin.x + size.width);
}
double Rect::midX() const {
    return origin.x + size.width / 2;
}
double Rect::maxX() const {
    return std::max(origin.x, origin.x + size.width);
}
double Rect::minY() const {
    return std::min(origin.y, origin.y + size.height);
}
double Rect::midY() const {
    return origin.y + size.height / 2;
}
double Rect::maxY() const {
    return std::max(origin.y, origin.y + size.height);
}
double Rect::width() const {
    return std::abs(size.width);
}
double Rect::height() const {
    return std::abs(size.height);
}

bool Rect::isEmpty() const {
    // The stored size is tested, so only a zero width or height counts as empty, whatever its
    // sign.
    return size.width == 0 || size.height == 0;
}

Rect Rect::standardized() const {
    return {minX(), minY(), width(), height()};
}

Rect Rect::insetBy(double dx, double dy) const {
    // Insets beyond half the size give a negative width or height: {0, 0, 10, 10}.insetBy(6, 0)
    // gives x 6 and width -2, which standardizes to 4...6.
    return {minX() + dx, minY() + dy, width() - 2 * dx, height() - 2 * dy};
}

Rect Rect::insetBy(const EdgeInsets& insets) const {
    return {minX() + insets.left, minY() + insets.top, width() - insets.left - insets.right,
            height() - insets.top - insets.bottom};
}

Rect Rect::offsetBy(double dx, double dy) const {
    // The result is standardized: {10, 0, -4, 5}.offsetBy(1, 0) gives {7, 0, 4, 5}.
    return {minX() + dx, minY() + dy, width(), height()};
}

Rect Rect::unionWith(const Rect& other) const {
    // Empty rectangles still take part, so a zero-size rectangle at (100, 100) stretches the union
    // to that point.
    double left = std::min(minX(), other.minX());
    double top = std::min(minY(), other.minY());
    double right = std::max(maxX(), other.maxX());
    double bottom = std::max(maxY(), other.maxY());
    return {left, top, right - left, bottom - top};
}

std::optional<Rect> Rect::intersection(const Rect& other) const {
    double left = std::max(minX(), other.minX());
    double top = std::max(minY(), other.minY());
    double right = std::min(maxX(), other.maxX());
    double bottom = std::min(maxY(), other.maxY());
    // Touching edges give a zero-width overlap rather than none: {0, 0, 10, 10} and {10, 0, 5, 5}
    // give {10, 0, 0, 5}, which intersects then rejects as empty.
    if (right < left || bottom < top)
        return std::nullopt;
    return Rect{left, top, right - left, bottom - top};
}

bool Rect::intersects(const Rect& other) const {
    auto overlap = intersection(other);
    return overlap && !overlap->isEmpty();
}

bool Rect::contains(Point point) const {
    // Because the test is half-open, two rectangles sharing an edge never both contain a point on
    // it.
    return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
}

bool Rect::contains(const Rect& other) const {
    // Edges may coincide, so a rectangle contains itself.
    return other.minX() >= minX() && other.maxX() <= maxX() && other.minY() >= minY() &&
           other.maxY() <= maxY();
}

Rect Rect::integral() const {
    // The minimum edges are floored and the maximum edges are ceiled: {0.5, 1.2, 2, 1} gives {0,
    // 1, 3, 2}.
    double left = std::floor(minX());
    double top = std::floor(minY());
    return {left, top, std::ceil(maxX()) - left, std::ceil(maxY()) - top};
}

} // namespace graphics
