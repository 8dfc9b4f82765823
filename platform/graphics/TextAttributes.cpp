/*
 * Combines, clears and tests the optional fields of a text attribute set. merge and remove each
 * name every field one by one, so a new field needs a line in both. isEmpty compares the set with
 * a default-built one.
 */
#include "platform/graphics/TextAttributes.h"

namespace graphics {

void TextAttributes::merge(const TextAttributes& other) {
    // Only a set replacement is copied: merging a set whose font alone is set changes the font and
    // keeps every other field.
    auto take = [](auto& field, const auto& replacement) {
        if (replacement)
            field = replacement;
    };
    take(font, other.font);
    take(foregroundColor, other.foregroundColor);
    take(backgroundColor, other.backgroundColor);
    take(paragraphStyle, other.paragraphStyle);
    take(underlineStyle, other.underlineStyle);
    take(baselineOffset, other.baselineOffset);
    take(attachment, other.attachment);
}

void TextAttributes::remove(TextAttributeKey key) {
    // Each key's case unsets just its own field; the rest stay as they are.
    switch (key) {
    case TextAttributeKey::font:
        font.reset();
        break;
    case TextAttributeKey::foregroundColor:
        foregroundColor.reset();
        break;
    case TextAttributeKey::backgroundColor:
        backgroundColor.reset();
        break;
    case TextAttributeKey::paragraphStyle:
        paragraphStyle.reset();
        break;
    case TextAttributeKey::underlineStyle:
        underlineStyle.reset();
        break;
    case TextAttributeKey::baselineOffset:
        baselineOffset.reset();
        break;
    case TextAttributeKey::attachment:
        attachment.reset();
        break;
    }
}

bool TextAttributes::isEmpty() const {
    // A default-built set has every field unset, so being equal to it means nothing is set.
    return *this == TextAttributes{};
}

} // namespace graphics
