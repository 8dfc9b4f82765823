#pragma once

#include "platform/foundation/OptionSet.h"

#include <cstdint>

namespace ui {

// Options of block animations and view transitions: behaviour flags, one
// curve (bits 16-19) and one transition style (bits 20-23).
enum class AnimationOptions : std::uint32_t {
    none = 0,
    layoutSubviews = 1 << 0,
    allowUserInteraction = 1 << 1,
    beginFromCurrentState = 1 << 2,
    repeat = 1 << 3,
    autoreverse = 1 << 4,
    curveEaseInOut = 0 << 16,
    curveEaseIn = 1 << 16,
    curveEaseOut = 2 << 16,
    curveLinear = 3 << 16,
    transitionNone = 0 << 20,
    transitionFlipFromLeft = 1 << 20,
    transitionFlipFromRight = 2 << 20,
    transitionCurlUp = 3 << 20,
    transitionCurlDown = 4 << 20,
    transitionCrossDissolve = 5 << 20,
    transitionFlipFromTop = 6 << 20,
    transitionFlipFromBottom = 7 << 20,
};

// The curve selected by the options (the ease-in-out curve when none is).
constexpr AnimationOptions curveOf(AnimationOptions options) {
    return static_cast<AnimationOptions>(static_cast<std::uint32_t>(options) & (0xFu << 16));
}

// The transition selected by the options (none when none is).
constexpr AnimationOptions transitionOf(AnimationOptions options) {
    return static_cast<AnimationOptions>(static_cast<std::uint32_t>(options) & (0xFu << 20));
}

using foundation::operator|, foundation::operator&, foundation::operator^, foundation::operator~,
    foundation::operator|=, foundation::operator&=, foundation::operator^=, foundation::contains,
    foundation::intersects;

} // namespace ui

template <> inline constexpr bool foundation::enableOptionSet<ui::AnimationOptions> = true;
