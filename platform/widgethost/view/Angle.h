#pragma once

#include <numbers>

namespace widgethost {

// A rotation, kept in radians; positive turns clockwise on screen (y down).
struct Angle {
    // The angle in radians.
    double radians = 0;

    // An angle given in degrees.
    static constexpr Angle degrees(double degrees) { return {degrees * std::numbers::pi / 180}; }

    // Same radians.
    friend constexpr bool operator==(const Angle&, const Angle&) = default;
};

} // namespace widgethost
