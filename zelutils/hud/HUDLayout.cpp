/*
 * Places the HUD's box, label and content from a measured text size. It also measures a status
 * text wrapped within a 250-point square.
 */
#include "zelutils/hud/HUDLayout.h"

#include "platform/graphics/TextMeasuring.h"

#include <algorithm>
#include <cmath>

namespace zel {

HUDLayout HUDLayout::forText(std::optional<graphics::Size> measuredText) {
    if (!measuredText)
        return {{120, 120}, std::nullopt, {60, 60}};
    const double textWidth = measuredText->width;
    const double textHeight = measuredText->height;
    // The text's width and height are rounded up before padding. A 100 x 20 text gives a 160 x 140
    // box, the label at (30, 105) and the content centre at (80, 55). A text 30 wide is held at
    // the 120 minimum.
    const double boxWidth = std::max(std::ceil(textWidth) + 60, 120.0);
    const double boxHeight = std::ceil(textHeight) + 120;
    const graphics::Rect label{(boxWidth - textWidth) / 2, (boxHeight - textHeight) / 2 + 45, textWidth,
                               textHeight};
    return {{boxWidth, boxHeight}, label, {boxWidth / 2, 55}};
}

graphics::Size HUDLayout::measure(std::string_view text, const graphics::Font& font) {
    return graphics::boundingRect(text, {250, 250}, graphics::StringDrawingOptions::usesLineFragmentOrigin,
                                  {.font = font})
        .size;
}

} // namespace zel
