#pragma once

#include "platform/graphics/Color.h"
#include "platform/graphics/Size.h"
#include "zelutils/Export.h"

#include <cstdint>

namespace zel {

namespace Color {

// Components 0–255 (divided by 255, not clamped) and an alpha 0–1.
ZEL_API graphics::Color color(int red, int green, int blue, double alpha);

// RRGGBB in the lowest 24 bits; higher bits are ignored.
ZEL_API graphics::Color getHexColor(std::int64_t hex, double alpha);

} // namespace Color

// (width × factor, height × factor). Outside namespace zel bring it in with
// `using zel::operator*;`.
constexpr graphics::Size operator*(graphics::Size size, double factor) {
    return {size.width * factor, size.height * factor};
}

} // namespace zel
