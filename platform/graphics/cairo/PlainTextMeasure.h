#pragma once

#include "platform/graphics/Font.h"
#include "platform/graphics/Size.h"

#include <string_view>

namespace graphics::cairo {

// The logical size of a plain UTF-8 text in one font, wrapped at `maxWidth`
// when it is positive, cut with an ellipsis after `numberOfLines` when that is.
Size plainTextSize(std::string_view utf8, const Font& font, double maxWidth, int numberOfLines,
                   bool wrapByCharacter);

} // namespace graphics::cairo
