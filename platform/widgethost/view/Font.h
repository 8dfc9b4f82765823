#pragma once

#include "platform/graphics/Font.h"

namespace widgethost {

// The font a text asks for: the system font at a size (points) and a weight.
// It is resolved to a concrete typeface only when the text is measured.
struct Font {
    // How heavy the strokes are.
    using Weight = graphics::FontWeight;

    // The size, in points.
    double size = 17;
    // The weight.
    Weight weight = Weight::regular;

    // The system font at `size` and `weight`.
    static constexpr Font system(double size, Weight weight = Weight::regular) { return {size, weight}; }
    // The body style of the platform, used by a text that asks for nothing else.
    static constexpr Font body() { return {}; }

    // The graphics font it stands for.
    graphics::Font resolved() const { return graphics::Font::systemFont(size, weight); }

    // Same size and weight.
    friend constexpr bool operator==(const Font&, const Font&) = default;
};

} // namespace widgethost
