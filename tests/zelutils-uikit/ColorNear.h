#pragma once

#include "platform/graphics/Color.h"

#include <cmath>

// Whether each component of `color` (alpha included) is within `tolerance`
// of `expected`'s.
inline bool isNear(const graphics::Color& color, const graphics::Color& expected, double tolerance = 0.02) {
    auto [r, g, b, a] = color.components();
    auto [er, eg, eb, ea] = expected.components();
    return std::abs(r - er) <= tolerance && std::abs(g - eg) <= tolerance && std::abs(b - eb) <= tolerance &&
           std::abs(a - ea) <= tolerance;
}
