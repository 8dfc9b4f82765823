#pragma once

#include <cmath>

namespace graphics {

// A location in a y-down coordinate space, in points.
struct Point {
    // Rightwards.
    double x = 0;
    // Downwards.
    double y = 0;

    // Same coordinates.
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// The straight distance between two points.
inline double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace graphics
