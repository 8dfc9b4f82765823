#pragma once

#include "platform/foundation/OptionSet.h"

#include <cstdint>

namespace ui {

// Which margins and dimensions of a view follow a change of its superview's size.
enum class AutoresizingMask : std::uint8_t {
    none = 0,
    flexibleLeftMargin = 1,
    flexibleWidth = 2,
    flexibleRightMargin = 4,
    flexibleTopMargin = 8,
    flexibleHeight = 16,
    flexibleBottomMargin = 32,
};

using foundation::operator|, foundation::operator&, foundation::operator^, foundation::operator~,
    foundation::operator|=, foundation::operator&=, foundation::operator^=, foundation::contains,
    foundation::intersects;

} // namespace ui

template <> inline constexpr bool foundation::enableOptionSet<ui::AutoresizingMask> = true;
