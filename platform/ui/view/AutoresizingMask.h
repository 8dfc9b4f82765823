#pragma once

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

constexpr AutoresizingMask operator|(AutoresizingMask lhs, AutoresizingMask rhs) {
    return static_cast<AutoresizingMask>(static_cast<std::uint8_t>(lhs) | static_cast<std::uint8_t>(rhs));
}

constexpr bool contains(AutoresizingMask set, AutoresizingMask flag) {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flag)) != 0;
}

} // namespace ui
