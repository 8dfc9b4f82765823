#pragma once

namespace graphics {

// A width and a height in points. Negative values are allowed, as in a rectangle
// that extends to the left or upwards from its origin.
struct Size {
    // Horizontal extent.
    double width = 0;
    // Vertical extent.
    double height = 0;

    // Same width and height.
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

} // namespace graphics
