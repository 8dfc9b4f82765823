#pragma once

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

} // namespace graphics
