#pragma once

#include "platform/graphics/AttributedString.h"
#include "zelutils/Export.h"

#include <optional>
#include <string_view>

namespace zel {

// Sets font, colour and paragraph style (a default one when none is given) on
// every occurrence of `word`: case-sensitive, non-overlapping, left to right,
// as zel::ranges finds them. Other attributes stay. Returns the receiver.
//
//     zel::highlight(text, "Fern", bold, graphics::Color::green());
ZEL_API graphics::AttributedString&
highlight(graphics::AttributedString& text, std::string_view word, const graphics::Font& font,
          const graphics::Color& textColor,
          std::optional<graphics::ParagraphStyle> paragraphStyle = std::nullopt);

} // namespace zel
