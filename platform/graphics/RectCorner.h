#pragma once

#include <cstdint>

namespace graphics {

// A set of rectangle corners, as a bit mask (y-down: "top" is the smaller y).
enum class RectCorner : std::uint8_t {
    none = 0,
    topLeft = 1,
    topRight = 2,
    bottomLeft = 4,
    bottomRight = 8,
    allCorners = 15,
};

constexpr RectCorner operator|(RectCorner lhs, RectCorner rhs) {
    return static_cast<RectCorner>(static_cast<std::uint8_t>(lhs) | static_cast<std::uint8_t>(rhs));
}

constexpr RectCorner operator&(RectCorner lhs, RectCorner rhs) {
    return static_cast<RectCorner>(static_cast<std::uint8_t>(lhs) & static_cast<std::uint8_t>(rhs));
}

constexpr bool contains(RectCorner set, RectCorner corner) {
    return (set & corner) == corner;
}

} // namespace graphics
