#pragma once

#include "platform/foundation/OptionSet.h"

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

using foundation::operator|, foundation::operator&, foundation::operator^, foundation::operator~,
    foundation::operator|=, foundation::operator&=, foundation::operator^=, foundation::contains,
    foundation::intersects;

} // namespace graphics

template <> inline constexpr bool foundation::enableOptionSet<graphics::RectCorner> = true;
