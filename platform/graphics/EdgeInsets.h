#pragma once

namespace graphics {

// Distances inwards from each edge of a rectangle; negative values grow it.
struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    friend constexpr bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

} // namespace graphics
