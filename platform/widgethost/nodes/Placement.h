#pragma once

#include "platform/graphics/Rect.h"
#include "platform/widgethost/view/Alignment.h"

namespace widgethost {

// Where a child of `size` sits inside `frame` with `alignment`.
inline graphics::Rect aligned(graphics::Size size, const graphics::Rect& frame, Alignment alignment) {
    auto fraction = [](auto value) { return static_cast<int>(value) * 0.5; };
    return graphics::Rect{frame.minX() + (frame.width() - size.width) * fraction(alignment.horizontal),
                          frame.minY() + (frame.height() - size.height) * fraction(alignment.vertical),
                          size.width, size.height};
}

// A proposed dimension, or `fallback` when the parent asks for the ideal size.
inline double resolved(std::optional<double> proposed, double fallback) {
    return proposed.value_or(fallback);
}

} // namespace widgethost
