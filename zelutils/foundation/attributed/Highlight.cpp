#include "zelutils/foundation/attributed/Highlight.h"

#include "zelutils/foundation/text/StringSearch.h"

namespace zel {

graphics::AttributedString& highlight(graphics::AttributedString& text, std::string_view word,
                                      const graphics::Font& font, const graphics::Color& textColor,
                                      std::optional<graphics::ParagraphStyle> paragraphStyle) {
    const auto occurrences = utf16Ranges(text.string(), std::string(word));
    if (occurrences.empty())
        return text;
    const graphics::TextAttributes attributes{.font = font,
                                              .foregroundColor = textColor,
                                              .paragraphStyle =
                                                  paragraphStyle.value_or(graphics::ParagraphStyle{})};
    for (const auto& occurrence : occurrences)
        text.addAttributes(attributes, occurrence);
    return text;
}

} // namespace zel
