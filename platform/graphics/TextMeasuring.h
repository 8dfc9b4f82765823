#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AttributedString.h"

#include <string_view>

namespace graphics {

// The rectangle a plain text takes with the attributes, for a maximum size:
// multi-line from the top-left corner with the line fragment origin option.
//
//   Rect status = boundingRect("Saving…", {250, 250}, StringDrawingOptions::usesLineFragmentOrigin,
//                              {.font = Font::systemFont(14)});
//   double boxWidth = std::max(std::ceil(status.width()) + 60, 120.0);
PLATFORM_API Rect boundingRect(std::string_view text, Size maxSize, StringDrawingOptions options,
                               const TextAttributes& attributes);

// The logical size of a plain text in one font (unrounded), wrapped at
// `maxWidth` when it is positive (between characters when asked, else between
// words), cut with an ellipsis after `numberOfLines` when that is positive.
// Zero without the drawing backend.
PLATFORM_API Size plainTextSize(std::string_view text, const Font& font, double maxWidth, int numberOfLines,
                                bool wrapByCharacter = false);

} // namespace graphics
