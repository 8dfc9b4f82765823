#pragma once

namespace graphics {

// Distances inwards from each edge of a rectangle; negative values grow it.
struct EdgeInsets {
    // From the top edge.
    double top = 0;
    // From the left edge.
    double left = 0;
    // From the bottom edge.
    double bottom = 0;
    // From the right edge.
    double right = 0;

    // Every inset equal.
    friend constexpr bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

} // namespace graphics
