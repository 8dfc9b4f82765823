/*
 * Measures text for labels through the graphics text measurer. Only character wrapping is passed
 * on as a flag, and both sides of the result are rounded up: 99.2 × 20.4 becomes 100 × 21.
 */
#include "platform/ui/controls/label/TextMeasure.h"

#include "platform/graphics/TextMeasuring.h"

#include <cmath>

namespace ui {

graphics::Size measureText(std::string_view text, const graphics::Font& font, double maxWidth,
                           int numberOfLines, LineBreakMode lineBreakMode) {
    graphics::Size logical = graphics::plainTextSize(text, font, maxWidth, numberOfLines,
                                                     lineBreakMode == LineBreakMode::byCharWrapping);
    return {std::ceil(logical.width), std::ceil(logical.height)};
}

} // namespace ui
