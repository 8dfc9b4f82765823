#pragma once

#include "platform/graphics/Font.h"

namespace widgethost {

// The font a text asks for: the system font at a size (points) and a weight.
// It is resolved to a concrete typeface only when the text is measured.
struct Font {
    using Weight = graphics::FontWeight;

    double size = 17;
    Weight weight = Weight::regular;

    static constexpr Font system(double size, Weight weight = Weight::regular) { return {size, weight}; }
    // The body style of the platform, used by a text that asks for nothing else.
    static constexpr Font body() { return {}; }

    graphics::Font resolved() const { return graphics::Font::systemFont(size, weight); }

    friend constexpr bool operator==(const Font&, const Font&) = default;
};

} // namespace widgethost
