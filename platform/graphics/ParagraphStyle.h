#pragma once

namespace graphics {

// `natural` follows the writing direction of the text (left for left-to-right).
enum class TextAlignment { left, center, right, justified, natural };

// How a line too long for its width is broken or shortened.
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
    // Points added between lines.
    double lineSpacing = 0;
    // Scales each line's natural height; 0 for none.
    double lineHeightMultiple = 0;
    // The least a line is high; 0 for none.
    double minimumLineHeight = 0;
    // The most a line is high; 0 for none.
    double maximumLineHeight = 0;
    // How lines are aligned.
    TextAlignment alignment = TextAlignment::natural;
    // How long lines are broken or shortened.
    LineBreakMode lineBreakMode = LineBreakMode::byWordWrapping;

    // Every field equal.
    friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

} // namespace graphics
