#pragma once

#include <numbers>

namespace widgethost {

// A rotation, kept in radians; positive turns clockwise on screen (y down).
struct Angle {
    double radians = 0;

    static constexpr Angle degrees(double degrees) { return {degrees * std::numbers::pi / 180}; }

    friend constexpr bool operator==(const Angle&, const Angle&) = default;
};

} // namespace widgethost
