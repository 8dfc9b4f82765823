#pragma once

namespace graphics {

// `natural` follows the writing direction of the text (left for left-to-right).
enum class TextAlignment { left, center, right, justified, natural };

enum class LineBreakMode {
    byWordWrapping,
    byCharWrapping,
    byClipping,
    byTruncatingHead,
    byTruncatingTail,
    byTruncatingMiddle,
};

// Layout of the lines of a paragraph. Line spacing is added between lines; a
// line height multiple (0 = none) scales each line's natural height; minimum and
// maximum line heights (0 = none) bound it.
struct ParagraphStyle {
    double lineSpacing = 0;
    double lineHeightMultiple = 0;
    double minimumLineHeight = 0;
    double maximumLineHeight = 0;
    TextAlignment alignment = TextAlignment::natural;
    LineBreakMode lineBreakMode = LineBreakMode::byWordWrapping;

    friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

} // namespace graphics
