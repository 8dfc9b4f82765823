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
    std::optional<Image> image;
    Rect bounds;

    friend bool operator==(const TextAttachment&, const TextAttachment&) = default;
};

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
    std::optional<Font> font;
    std::optional<Color> foregroundColor;
    std::optional<Color> backgroundColor;
    std::optional<ParagraphStyle> paragraphStyle;
    std::optional<UnderlineStyle> underlineStyle;
    // Points above the baseline (negative: below).
    std::optional<double> baselineOffset;
    std::optional<TextAttachment> attachment;

    // Every field set in `other` replaces this one's.
    void merge(const TextAttributes& other);
    void remove(TextAttributeKey key);
    bool isEmpty() const;

    friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

} // namespace graphics
