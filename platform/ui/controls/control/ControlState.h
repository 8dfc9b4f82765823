#pragma once

#include "platform/foundation/OptionSet.h"

#include <cstdint>

namespace ui {

// The states a control can be in. `normal` is the empty set; a control's
// per-state values fall back to the normal state's value where a state has none.
enum class ControlState : std::uint8_t {
    normal = 0,
    highlighted = 1 << 0,
    disabled = 1 << 1,
    selected = 1 << 2,
    focused = 1 << 3,
};

// The events a control sends to its targets; a target–action pair is added for
// a set of them.
enum class ControlEvents : std::uint32_t {
    touchDown = 1 << 0,
    touchDownRepeat = 1 << 1,
    touchDragInside = 1 << 2,
    touchDragOutside = 1 << 3,
    touchDragEnter = 1 << 4,
    touchDragExit = 1 << 5,
    touchUpInside = 1 << 6,
    touchUpOutside = 1 << 7,
    touchCancel = 1 << 8,
    valueChanged = 1 << 12,
    primaryActionTriggered = 1 << 13,
    editingDidBegin = 1 << 16,
    editingChanged = 1 << 17,
    editingDidEnd = 1 << 18,
    editingDidEndOnExit = 1 << 19,
};

using foundation::operator|, foundation::operator&, foundation::operator^, foundation::operator~,
    foundation::operator|=, foundation::operator&=, foundation::operator^=, foundation::contains,
    foundation::intersects;

} // namespace ui

template <> inline constexpr bool foundation::enableOptionSet<ui::ControlState> = true;
template <> inline constexpr bool foundation::enableOptionSet<ui::ControlEvents> = true;
