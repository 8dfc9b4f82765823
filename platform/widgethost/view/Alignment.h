#pragma once

#include "platform/foundation/OptionSet.h"

#include <cstdint>

namespace widgethost {

// A direction of layout.
enum class Axis { horizontal, vertical };

// Where a child sits across a horizontal stack.
enum class VerticalAlignment { top, center, bottom };

// Where a child sits across a vertical stack.
enum class HorizontalAlignment { leading, center, trailing };

// Where a child sits inside an overlay stack or a frame larger than itself.
struct Alignment {
    // Where across.
    HorizontalAlignment horizontal = HorizontalAlignment::center;
    // Where down.
    VerticalAlignment vertical = VerticalAlignment::center;

    // Centred both ways.
    static constexpr Alignment center() { return {}; }
    // The top leading corner.
    static constexpr Alignment topLeading() { return {HorizontalAlignment::leading, VerticalAlignment::top}; }

    // Same both ways.
    friend constexpr bool operator==(const Alignment&, const Alignment&) = default;
};

// A set of rectangle edges, as a bit mask.
enum class Edges : std::uint8_t {
    none = 0,
    top = 1,
    leading = 2,
    bottom = 4,
    trailing = 8,
    horizontal = leading | trailing,
    vertical = top | bottom,
    all = 15,
};

using foundation::operator|, foundation::operator&, foundation::operator^, foundation::operator~,
    foundation::operator|=, foundation::operator&=, foundation::operator^=, foundation::contains,
    foundation::intersects;

} // namespace widgethost

template <> inline constexpr bool foundation::enableOptionSet<widgethost::Edges> = true;
