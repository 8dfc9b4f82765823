/*
 * Finds every UTF-16 range of a word in the text's characters and adds one shared set of font,
 * colour and paragraph style attributes to all of them in a single call.
 */
#include "zelutils/foundation/attributed/Highlight.h"

#include "zelutils/foundation/text/StringSearch.h"

#include <utility>

namespace zel {

graphics::AttributedString& highlight(graphics::AttributedString& text, std::string_view word,
                                      const graphics::Font& font, const graphics::Color& textColor,
                                      std::optional<graphics::ParagraphStyle> paragraphStyle) {
    auto occurrences = utf16Ranges(text.string(), std::string(word));
    // No match leaves the text untouched, including any paragraph style it already has.
    if (occurrences.empty())
        return text;
    // Matched ranges always receive a paragraph style; without one from the caller, a default
    // ParagraphStyle is used.
    const graphics::TextAttributes attributes{.font = font,
                                              .foregroundColor = textColor,
                                              .paragraphStyle =
                                                  paragraphStyle.value_or(graphics::ParagraphStyle{})};
    text.addAttributes(attributes, std::move(occurrences));
    return text;
}

} // namespace zel
