#pragma once

#include "platform/graphics/Color.h"
#include "platform/widgethost/view/Font.h"

namespace widgethost {

// Values a view hands down to everything inside it: the colour that texts and
// unstyled shapes take, and the font of texts that ask for none.
struct Environment {
    // The colour of text and shapes without their own.
    graphics::Color foregroundColor = graphics::Color::white();
    // The font of text without its own.
    Font font = Font::body();

    // Same colour and font.
    friend bool operator==(const Environment&, const Environment&) = default;
};

} // namespace widgethost
