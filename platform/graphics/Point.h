#pragma once

namespace graphics {

// A location in a y-down coordinate space, in points.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(const Point&, const Point&) = default;
};

} // namespace graphics
