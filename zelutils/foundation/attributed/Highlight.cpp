#include "zelutils/foundation/attributed/Highlight.h"

#include "zelutils/foundation/text/StringSearch.h"
#include "zelutils/foundation/text/UnicodeText.h"

namespace zel {

graphics::AttributedString& highlight(graphics::AttributedString& text, std::string_view word,
                                      const graphics::Font& font, const graphics::Color& textColor,
                                      std::optional<graphics::ParagraphStyle> paragraphStyle) {
    const std::string characters = text.string();
    const auto occurrences = ranges(characters, std::string(word));
    if (occurrences.empty())
        return text;
    const graphics::TextAttributes attributes{.font = font,
                                              .foregroundColor = textColor,
                                              .paragraphStyle =
                                                  paragraphStyle.value_or(graphics::ParagraphStyle{})};
    // One map from positions to UTF-16 units for all occurrences.
    const detail::UnicodeText unicode(characters);
    for (const auto& occurrence : occurrences) {
        const auto start = unicode.utf16Index(occurrence.lowerBound);
        const auto end = unicode.utf16Index(occurrence.upperBound);
        if (start && end)
            text.addAttributes(attributes, {std::size_t(*start), std::size_t(*end - *start)});
    }
    return text;
}

} // namespace zel
