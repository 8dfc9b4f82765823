#include "platform/ui/controls/label/Label.h"

#include "platform/ui/controls/label/TextMeasure.h"

namespace ui {

std::shared_ptr<Label> Label::create(const graphics::Rect& frame) {
    auto label = adopt(new Label);
    label->setFrame(frame);
    return label;
}

Label::Label()
    : m_font(graphics::Font::systemFont(defaultFontSize))
    , m_textColor(graphics::Color::label()) {
    setUserInteractionEnabled(false);
}

void Label::setText(std::optional<std::string> text) {
    m_text = std::move(text);
    m_attributedText.reset();
    setNeedsDisplay();
}

std::optional<graphics::AttributedString> Label::attributedText() const {
    if (m_attributedText)
        return m_attributedText;
    if (!m_text)
        return std::nullopt;
    return graphics::AttributedString(*m_text, {.font = m_font, .foregroundColor = m_textColor});
}

void Label::setAttributedText(std::optional<graphics::AttributedString> text) {
    m_text = text ? std::optional(text->string()) : std::nullopt;
    m_attributedText = std::move(text);
    setNeedsDisplay();
}

void Label::setFont(std::optional<graphics::Font> font) {
    m_font = font.value_or(graphics::Font::systemFont(defaultFontSize));
    setNeedsDisplay();
}

void Label::setTextColor(std::optional<graphics::Color> color) {
    m_textColor = color.value_or(graphics::Color::label());
    setNeedsDisplay();
}

double Label::effectiveFontSize() const {
    const double size = m_font.pointSize();
    const double width = bounds().size.width;
    if (!m_adjustsFontSizeToFitWidth || !m_text || width <= 0 || m_numberOfLines != 1)
        return size;
    const double natural = measureText(*m_text, m_font, 0, 1, m_lineBreakMode).width;
    if (natural <= width)
        return size;
    // Text width grows linearly with the font size (no hinting), so one ratio
    // finds the size that fits.
    const double minimum = size * m_minimumScaleFactor;
    return std::max(minimum, size * width / natural);
}

graphics::Size Label::sizeThatFits(graphics::Size size) const {
    return measureText(m_text.value_or(""), m_font, m_numberOfLines == 1 ? 0 : size.width, m_numberOfLines,
                       m_lineBreakMode);
}

} // namespace ui
