#pragma once

#include "platform/graphics/AttributedString.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Image.h"
#include "zelutils/Export.h"

#include <string_view>

namespace zel::Utils {

// The text in `font` with an inline image, a blank between them: the text
// first when `isTextAtBeginning`, else the image first; an empty text gives
// the image alone. The text is raised by (image height - fontSize) / 2 -
// descender / 2 so that it sits level with the image; the blank and the image
// carry no attributes. Positions count UTF-16 units, so the image lands after
// the whole text whatever characters it holds.
//
//     auto label = zel::Utils::imageInsertedAttributedText("Fern", drop, font, 14, true); // "Fern 💧"
ZEL_API graphics::AttributedString imageInsertedAttributedText(std::string_view text,
                                                               const graphics::Image& image,
                                                               const graphics::Font& font, double fontSize,
                                                               bool isTextAtBeginning);

} // namespace zel::Utils
