#pragma once

#include "platform/graphics/Color.h"
#include "platform/widgethost/view/Font.h"

namespace widgethost {

// Values a view hands down to everything inside it: the colour that texts and
// unstyled shapes take, and the font of texts that ask for none.
struct Environment {
    graphics::Color foregroundColor = graphics::Color::white();
    Font font = Font::body();

    friend bool operator==(const Environment&, const Environment&) = default;
};

} // namespace widgethost
