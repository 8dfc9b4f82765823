#pragma once

#include "platform/graphics/AttributedString.h"
#include "zelutils/Export.h"

#include <optional>
#include <string_view>

namespace zel {

// Chainable builders of attributed texts: each changes the receiver and
// returns it, so calls read left to right.
//
//     graphics::AttributedString text;
//     zel::setLineSpacing(zel::underlined(zel::appendText(text, "Water the ", body), "Fern", bold), 4);

// Appends `string` with the font, and the colour and paragraph style when given.
ZEL_API graphics::AttributedString&
appendText(graphics::AttributedString& text, std::string_view string, const graphics::Font& font,
           std::optional<graphics::Color> color = std::nullopt,
           std::optional<graphics::ParagraphStyle> paragraphStyle = std::nullopt);

// Appends `string` with the font, a single underline and the colour when given.
ZEL_API graphics::AttributedString& underlined(graphics::AttributedString& text, std::string_view string,
                                               const graphics::Font& font,
                                               std::optional<graphics::Color> color = std::nullopt);

// A new text with the receiver's characters alone and a single underline on
// the first occurrence of `part` (none when it does not occur). Font and
// colour are not applied; the receiver is left as it is.
ZEL_API graphics::AttributedString underlinedPart(const graphics::AttributedString& text,
                                                  std::string_view part, const graphics::Font& font,
                                                  std::optional<graphics::Color> color = std::nullopt);

// A default paragraph style with this line spacing over the whole text,
// replacing any paragraph style there.
ZEL_API graphics::AttributedString& setLineSpacing(graphics::AttributedString& text, double lineSpacing);

} // namespace zel
