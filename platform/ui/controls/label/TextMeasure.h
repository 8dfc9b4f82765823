#pragma once

#include "platform/graphics/Font.h"
#include "platform/graphics/Size.h"
#include "platform/ui/controls/label/TextStyle.h"

#include <string_view>

namespace ui {

// The size of a text laid out in a font, wrapped at `maxWidth` (none when it is
// not positive) and cut after `numberOfLines` lines (no limit when 0). Sizes are
// rounded up to whole points, as a label sizes itself.
graphics::Size measureText(std::string_view text, const graphics::Font& font, double maxWidth,
                           int numberOfLines, LineBreakMode lineBreakMode);

} // namespace ui
