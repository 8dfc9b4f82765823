#pragma once

#include "platform/graphics/Font.h"
#include "platform/graphics/Rect.h"
#include "zelutils/Export.h"

#include <optional>
#include <string_view>

namespace zel {

// Where the HUD's parts go for a status text of a measured size: the box, the
// label inside it and the centre of the indicator, icon, image or ring.
struct ZEL_API HUDLayout {
    // The box's size, centred on the window.
    graphics::Size boxSize;
    // None when there is no text.
    std::optional<graphics::Rect> labelFrame;
    // Where the indicator, icon, image or ring is centred, in the box.
    graphics::Point contentCenter;

    // With a text: the box is 60 points wider than the text (at least 120) and
    // 120 taller, the text sits 45 points below the box's centre and the
    // content at y 55. Without: a 120 x 120 box with the content centred.
    static HUDLayout forText(std::optional<graphics::Size> measuredText);

    // The size of a status text wrapped within 250 x 250 points, unrounded.
    static graphics::Size measure(std::string_view text, const graphics::Font& font);
};

} // namespace zel
