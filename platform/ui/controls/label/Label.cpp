/*
 * Keeps a label's text either as plain text, or as attributed text with its characters mirrored
 * into the plain text, and applies the label's font, colour, alignment and line break mode only
 * when the text is drawn. Setters that can change the text's size invalidate the intrinsic content
 * size and request a redraw; colour, alignment and the shrinking settings only request a redraw.
 * Measuring goes through measureText with the plain text and the label's font. Drawing scales the
 * styled text by effectiveFontSize, lays it out in the container built below and centres it
 * vertically. When the text is shrunk and the baseline adjustment is not alignCenters, drawing
 * lays the text out a second time at full size to decide where the shrunk text sits.
 */
#include "platform/ui/controls/label/Label.h"

#include "platform/graphics/TextLayout.h"
#include "platform/ui/controls/label/TextMeasure.h"

#include <algorithm>

namespace ui {

namespace {

// True for every mode except word and character wrapping; container uses it to tell which modes
// need a line count worked out before layout.
bool cutsLines(LineBreakMode mode) {
    return mode != LineBreakMode::byWordWrapping && mode != LineBreakMode::byCharWrapping;
}

// Where a label lays out its text: its bounds, its lines. With no limit on the
// lines, a clipping or truncating mode still wraps the text; it cuts the last
// line that fits in the height.
graphics::TextContainer container(const graphics::AttributedString& text, graphics::Size size,
                                  int numberOfLines, LineBreakMode mode) {
    int lines = numberOfLines;
    // The count comes from one word-wrapped layout of the same text in the same size: text that
    // wraps to three lines gives a limit of 3. std::max keeps the limit at 1 or more when that
    // layout reports no lines.
    if (lines == 0 && cutsLines(mode)) {
        const graphics::TextLayout wrapped(text,
                                           {.size = size, .lineBreakMode = LineBreakMode::byWordWrapping});
        lines = std::max(wrapped.lineCount(), 1);
    }
    return {.size = size, .maximumNumberOfLines = lines, .lineBreakMode = mode};
}

} // namespace

// The constructor is protected, so this is how a plain Label is made; the frame is set once the
// object exists.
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
    // The same text again changes nothing on screen: nothing to lay out or draw.
    if (!m_attributedText && text == m_text)
        return;
    m_text = std::move(text);
    // Clearing the attributed text makes attributedText() build its result from m_text with the
    // label's own font and colour again.
    m_attributedText.reset();
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

// The plain-text case is rebuilt on every call, so it always carries the current m_font and
// m_textColor.
std::optional<graphics::AttributedString> Label::attributedText() const {
    if (m_attributedText)
        return m_attributedText;
    if (!m_text)
        return std::nullopt;
    return graphics::AttributedString(*m_text, {.font = m_font, .foregroundColor = m_textColor});
}

void Label::setAttributedText(std::optional<graphics::AttributedString> text) {
    // m_text follows the attributed characters because effectiveFontSize and sizeThatFits read
    // only m_text. Unlike setText, there is no early return here, so setting equal attributed text
    // still invalidates the size.
    m_text = text ? std::optional(text->string()) : std::nullopt;
    m_attributedText = std::move(text);
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void Label::setFont(std::optional<graphics::Font> font) {
    // There is no equality check, so even the same font invalidates the intrinsic size and
    // requests a redraw.
    m_font = font.value_or(graphics::Font::systemFont(defaultFontSize));
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void Label::setTextColor(std::optional<graphics::Color> color) {
    // The colour never changes the text's size, so only a redraw is requested, and none at all
    // when the resolved colour equals the current one.
    if (color.value_or(graphics::Color::label()) == m_textColor)
        return;
    m_textColor = color.value_or(graphics::Color::label());
    setNeedsDisplay();
}

double Label::effectiveFontSize() const {
    const double size = m_font.pointSize();
    const double width = bounds().size.width;
    if (!m_adjustsFontSizeToFitWidth || !m_text || width <= 0 || m_numberOfLines != 1)
        return size;
    // maxWidth 0 means no wrapping, so `natural` is the full width of the text on one line,
    // rounded up by measureText.
    const double natural = measureText(*m_text, m_font, 0, 1, m_lineBreakMode).width;
    if (natural <= width)
        return size;
    // Text width grows linearly with the font size (no hinting), so one ratio
    // finds the size that fits.
    const double minimum = size * m_minimumScaleFactor;
    // For example, a 17-point font, a width of 100 and a natural width of 200 give 17 * 100 / 200
    // = 8.5. With minimumScaleFactor 0.6 the minimum is 10.2, so 10.2 is returned even though the
    // text still overflows.
    return std::max(minimum, size * width / natural);
}

graphics::Size Label::sizeThatFits(graphics::Size size) const {
    // A one-line label is measured without wrapping; other labels wrap at the given width. Only
    // the plain text and m_font are measured, so fonts set inside attributed runs and the shrunk
    // size do not count. Absent text measures as "".
    return measureText(m_text.value_or(""), m_font, m_numberOfLines == 1 ? 0 : size.width, m_numberOfLines,
                       m_lineBreakMode);
}

graphics::Size Label::intrinsicContentSize() const {
    return sizeThatFits({bounds().size.width, 0});
}

void Label::setTextAlignment(TextAlignment alignment) {
    m_textAlignment = alignment;
    setNeedsDisplay();
}

void Label::setNumberOfLines(int lines) {
    m_numberOfLines = lines;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void Label::setLineBreakMode(LineBreakMode mode) {
    m_lineBreakMode = mode;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

// Shrinking changes only the drawn font, never the measured size, so the intrinsic size stays
// valid.
void Label::setAdjustsFontSizeToFitWidth(bool adjusts) {
    m_adjustsFontSizeToFitWidth = adjusts;
    setNeedsDisplay();
}

void Label::setMinimumScaleFactor(double factor) {
    m_minimumScaleFactor = factor;
    setNeedsDisplay();
}

void Label::setBaselineAdjustment(BaselineAdjustment adjustment) {
    m_baselineAdjustment = adjustment;
    setNeedsDisplay();
}

graphics::AttributedString Label::styledText(const graphics::AttributedString& text, double fontScale) const {
    const graphics::Font font = m_font.withSize(m_font.pointSize() * fontScale);
    // The label's attributes cover the whole text first. Each run's own attributes are then laid
    // over them, so a run's font or colour wins and the label's values fill in where the run sets
    // none.
    graphics::AttributedString styled(
        text.utf16(), {.font = font,
                       .foregroundColor = m_textColor,
                       .paragraphStyle = graphics::ParagraphStyle{.alignment = m_textAlignment,
                                                                  .lineBreakMode = m_lineBreakMode}});
    for (const auto& run : text.runs()) {
        graphics::TextAttributes own = run.attributes;
        // A run's own font is scaled by the same factor as the base font, so it keeps its size
        // relative to the label's font.
        if (own.font && fontScale != 1)
            own.font = own.font->withSize(own.font->pointSize() * fontScale);
        styled.addAttributes(own, run.range);
    }
    return styled;
}

void Label::draw(graphics::GraphicsContext& context, const graphics::Rect&) {
    const auto text = attributedText();
    if (!text || text->length() == 0)
        return;
    const graphics::Rect area = bounds();
    const double size = m_font.pointSize();
    // A font size of 0 would divide by zero, so it draws unscaled. Otherwise an effective size of
    // 8.5 for a 17-point font gives a scale of 0.5.
    const double fontScale = size > 0 ? effectiveFontSize() / size : 1;
    const graphics::AttributedString shown = styledText(*text, fontScale);
    const graphics::TextLayout layout(shown, container(shown, area.size, m_numberOfLines, m_lineBreakMode));
    const graphics::Rect used = layout.usedRect();
    // Vertical centring: a bounds height of 44 and a used height of 20 give a top of 12.
    double top = (area.height() - used.height()) / 2;
    if (fontScale < 1 && m_baselineAdjustment != BaselineAdjustment::alignCenters) {
        // The shrunk text keeps the baseline (or the top) of the text at full size.
        const graphics::AttributedString full = styledText(*text, 1);
        const graphics::TextLayout fullLayout(full,
                                              container(full, area.size, m_numberOfLines, m_lineBreakMode));
        const double fullTop = (area.height() - fullLayout.usedRect().height()) / 2;
        // alignBaselines shifts the shrunk layout so that its first baseline lands on the
        // full-size layout's first baseline. The remaining case, none, puts the shrunk text's top
        // where the full-size text's top would be.
        top = m_baselineAdjustment == BaselineAdjustment::alignBaselines
                  ? fullTop + fullLayout.firstBaseline() - layout.firstBaseline()
                  : fullTop;
    }
    // Subtracting used.minY() places the top of the used rectangle, rather than the layout's
    // origin, at `top`.
    layout.draw(context, {area.minX(), area.minY() + top - used.minY()});
}

} // namespace ui
