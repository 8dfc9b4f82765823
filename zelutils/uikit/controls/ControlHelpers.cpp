/*
 * Stand-alone helpers for labels, buttons, stack views and numbers, none of which keeps state
 * between calls. The tap test rebuilds a text layout from the label's own settings and maps the
 * touch through it to a UTF-16 character index.
 */
#include "zelutils/uikit/controls/ControlHelpers.h"

#include "platform/graphics/ImageContext.h"
#include "platform/graphics/TextLayout.h"

#include <cmath>

namespace zel {

void setLineHeight(ui::Label& label, double lineHeightMultiple) {
    graphics::ParagraphStyle style;
    // Only the line height multiple is set; the other paragraph fields keep their defaults.
    style.lineHeightMultiple = lineHeightMultiple;
    graphics::AttributedString text(label.text().value_or(""));
    // Only the paragraph style: the label fills in its own font and colour,
    // including those set later.
    text.setAttributes({.paragraphStyle = style}, {0, text.length()});
    label.setAttributedText(std::move(text));
}

bool didTapAttributedTextInLabel(const ui::GestureRecognizer& gesture, const ui::Label& label,
                                 graphics::TextRange inRange) {
    auto text = label.attributedText();
    if (!text || text->length() == 0 || inRange.length == 0)
        return false;
    const graphics::Size labelSize = label.bounds().size;
    graphics::TextLayout layout(*text, {.size = labelSize,
                                        .lineFragmentPadding = 0,
                                        .maximumNumberOfLines = label.numberOfLines(),
                                        .lineBreakMode = label.lineBreakMode()});
    const graphics::Point touch = gesture.location(&label);
    const graphics::Rect used = layout.usedRect();
    // The used rect is centred in the label, and the touch is shifted into layout space. For a
    // 200×50 label with a used rect at (0,0) of size 120×20, the offset is (40,15), so a touch at
    // (50,20) is queried at (10,5).
    const graphics::Point offset{(labelSize.width - used.size.width) * 0.5 - used.origin.x,
                                 (labelSize.height - used.size.height) * 0.5 - used.origin.y};
    const graphics::CharacterHit hit = layout.characterIndex({touch.x - offset.x, touch.y - offset.y});
    // Beside the text the layout answers the nearest character, which the tap did not touch.
    if (!hit.isInside)
        return false;
    // The range is half-open: location 5 and length 3 accept indices 5, 6 and 7.
    return inRange.location <= hit.utf16Index && hit.utf16Index < inRange.location + inRange.length;
}

void setBackgroundColor(ui::Button& button, const graphics::Color& color, ui::ControlState forState) {
    auto canvas = graphics::ImageContext::create({1, 1}, 1);
    // When no context can be made, the button's background for that state stays as it was.
    if (!canvas)
        return;
    canvas->context().fill(graphics::Rect{0, 0, 1, 1}, color);
    button.setBackgroundImage(canvas->makeImage(), forState);
}

void removeAllArrangedSubviews(ui::StackView& stack) {
    for (const auto& view : stack.arrangedSubviews()) {
        // Leaving the stack's arrangement and leaving the superview are two separate steps, and
        // both are done for each view.
        stack.removeArrangedSubview(view);
        view->removeFromSuperview();
    }
}

double rounded(double value, int decimalPoint) {
    // Example: rounded(1.25, 1) uses factor 10, so 12.5 rounds to 13 and gives 1.3.
    // rounded(1234.5, -2) uses factor 0.01, so 12.345 rounds to 12 and gives 1200.
    const double factor = std::pow(10.0, decimalPoint);
    // pow(10, -400) underflows to 0. Then -3.7 gives -0.0, and a zero input is returned with its
    // own sign.
    if (factor == 0)
        return value == 0 ? value : std::copysign(0.0, value);
    const double scaled = value * factor;
    // With decimalPoint 400 the factor is infinite, and 1e300 scaled by 10^10 overflows; either
    // way the value comes back as is. A NaN input also fails this check and is returned.
    if (!std::isfinite(scaled) || !std::isfinite(factor))
        return value;
    return std::round(scaled) / factor;
}

} // namespace zel
