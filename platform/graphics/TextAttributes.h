#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/ParagraphStyle.h"
#include "platform/graphics/Rect.h"

#include <optional>

namespace graphics {

// Underline styles by their customary numbers: a single line is 1.
enum class UnderlineStyle { none = 0, single = 1, thick = 2, doubleLine = 9 };

// An image shown in a line of text. With empty bounds it takes the image's size
// with its bottom on the baseline; bounds are relative to the baseline with y
// growing upwards (a negative y lowers the image below the baseline).
struct TextAttachment {
    // The image shown; none shows nothing.
    std::optional<Image> image;
    // Where it sits relative to the baseline (see above).
    Rect bounds;

    // Same image and bounds.
    friend bool operator==(const TextAttachment&, const TextAttachment&) = default;
};

// Names one field of TextAttributes.
enum class TextAttributeKey {
    font,
    foregroundColor,
    backgroundColor,
    paragraphStyle,
    underlineStyle,
    baselineOffset,
    attachment,
};

// The attributes of a stretch of text; an absent field is not set. Text without
// a font is drawn in the 12-point system font, without a colour in black.
//
//   TextAttributes body{.font = Font::systemFont(14), .foregroundColor = Color::label()};
struct PLATFORM_API TextAttributes {
    // The font.
    std::optional<Font> font;
    // The colour of the glyphs.
    std::optional<Color> foregroundColor;
    // The colour behind the glyphs.
    std::optional<Color> backgroundColor;
    // Alignment, wrapping and spacing of the paragraph.
    std::optional<ParagraphStyle> paragraphStyle;
    // The underline.
    std::optional<UnderlineStyle> underlineStyle;
    // Points above the baseline (negative: below).
    std::optional<double> baselineOffset;
    // An inline image (on the object replacement character).
    std::optional<TextAttachment> attachment;

    // Every field set in `other` replaces this one's.
    void merge(const TextAttributes& other);
    // Unsets one field.
    void remove(TextAttributeKey key);
    // Whether no field is set.
    bool isEmpty() const;

    // Every field equal.
    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

} // namespace graphics
