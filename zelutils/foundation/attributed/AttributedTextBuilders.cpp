/*
 * Builds and edits attributed texts. The two appenders build a new run from a string and a set of
 * text attributes and append it to the receiver. underlinedPart searches the plain characters with
 * the text search functions and converts the hit to a UTF-16 range. setLineSpacing adds one
 * paragraph style over the full length.
 */
#include "zelutils/foundation/attributed/AttributedTextBuilders.h"

#include "zelutils/foundation/text/StringSearch.h"

namespace zel {

graphics::AttributedString& appendText(graphics::AttributedString& text, std::string_view string,
                                       const graphics::Font& font, std::optional<graphics::Color> color,
                                       std::optional<graphics::ParagraphStyle> paragraphStyle) {
    // Colour and paragraph style go into the attributes as the optionals they are, with no
    // defaults filled in.
    text.append(graphics::AttributedString(
        string,
        {.font = font, .foregroundColor = std::move(color), .paragraphStyle = std::move(paragraphStyle)}));
    return text;
}

graphics::AttributedString& underlined(graphics::AttributedString& text, std::string_view string,
                                       const graphics::Font& font, std::optional<graphics::Color> color) {
    text.append(graphics::AttributedString(string, {.font = font,
                                                    .foregroundColor = std::move(color),
                                                    .underlineStyle = graphics::UnderlineStyle::single}));
    return text;
}

graphics::AttributedString underlinedPart(const graphics::AttributedString& text, std::string_view part,
                                          const graphics::Font&, std::optional<graphics::Color>) {
    // Built from the receiver's UTF-16 characters only, so none of its attributes carry over to
    // the result.
    graphics::AttributedString result(text.utf16());
    const std::string characters = text.string();
    // Default search options. Only the first match is used.
    const auto found = range(characters, std::string(part));
    if (!found)
        return result;
    // The match is found in the text's characters but underlined in UTF-16 units, hence the
    // conversion. If it fails, the result comes back without an underline.
    if (const auto underlined = nsRange(characters, *found))
        result.addAttributes({.underlineStyle = graphics::UnderlineStyle::single}, *underlined);
    return result;
}

graphics::AttributedString& setLineSpacing(graphics::AttributedString& text, double lineSpacing) {
    // The range {0, length} covers the whole text. An empty text gives {0, 0}.
    text.addAttributes({.paragraphStyle = graphics::ParagraphStyle{.lineSpacing = lineSpacing}},
                       {0, text.length()});
    return text;
}

} // namespace zel
