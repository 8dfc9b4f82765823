#include "platform/ui/controls/text/TextView.h"

#include "platform/graphics/TextLayout.h"
#include "platform/ui/controls/label/TextMeasure.h"

#include <algorithm>

namespace ui {

namespace {
constexpr double fallbackFontSize = 12;
}

std::shared_ptr<TextView> TextView::create(const graphics::Rect& frame) {
    auto view = adopt(new TextView);
    view->setFrame(frame);
    return view;
}

TextView::TextView()
    : m_textContainer(TextContainer::create()) {}

void TextView::setText(std::string text) {
    m_text = std::move(text);
    m_attributedText.reset();
    updateContentSize();
    invalidateIntrinsicContentSize();
}

std::optional<graphics::AttributedString> TextView::attributedText() const {
    if (m_attributedText)
        return m_attributedText;
    return graphics::AttributedString(m_text, {.font = m_font, .foregroundColor = m_textColor});
}

void TextView::setAttributedText(graphics::AttributedString text) {
    m_text = text.string();
    m_attributedText = std::move(text);
    updateContentSize();
    invalidateIntrinsicContentSize();
}

void TextView::setFont(std::optional<graphics::Font> font) {
    m_font = std::move(font);
    updateContentSize();
    invalidateIntrinsicContentSize();
}

void TextView::setTextContainerInset(const graphics::EdgeInsets& inset) {
    m_textContainerInset = inset;
    updateContentSize();
    invalidateIntrinsicContentSize();
}

graphics::Rect TextView::bounds() const {
    // The replacement table is consulted through a non-const member; reading
    // the bounds does not change the view.
    if (auto replaced = const_cast<TextView*>(this)->runReplacement(typeid(TextView), "bounds")) {
        if (const auto* rect = std::any_cast<graphics::Rect>(&*replaced))
            return *rect;
    }
    return ScrollView::bounds();
}

void TextView::setBounds(const graphics::Rect& bounds) {
    if (runReplacement(typeid(TextView), "setBounds:", {bounds}))
        return;
    applyBounds(bounds);
}

void TextView::applyBounds(const graphics::Rect& bounds) {
    ScrollView::setBounds(bounds);
    updateContentSize();
}

void TextView::updateContentSize() {
    const graphics::Size viewSize = ScrollView::bounds().size;
    const double padding = m_textContainer->lineFragmentPadding();
    const double width =
        std::max(0.0, viewSize.width - m_textContainerInset.left - m_textContainerInset.right - 2 * padding);
    m_textContainer->setSize({viewSize.width - m_textContainerInset.left - m_textContainerInset.right, 0});
    const graphics::Font font = m_font.value_or(graphics::Font::systemFont(fallbackFontSize));
    const graphics::Size text = measureText(m_text, font, width, m_textContainer->maximumNumberOfLines(),
                                            m_textContainer->lineBreakMode());
    setContentSize({viewSize.width, text.height + m_textContainerInset.top + m_textContainerInset.bottom});
    setNeedsDisplay();
}

graphics::Size TextView::intrinsicContentSize() const {
    if (isScrollEnabled())
        return {noIntrinsicMetric, noIntrinsicMetric};
    return {noIntrinsicMetric, contentSize().height};
}

void TextView::setTextColor(std::optional<graphics::Color> color) {
    m_textColor = color;
    setNeedsDisplay();
}

void TextView::setTextAlignment(TextAlignment alignment) {
    m_textAlignment = alignment;
    setNeedsDisplay();
}

void TextView::draw(graphics::GraphicsContext& context, const graphics::Rect&) {
    if (m_text.empty())
        return;
    // The view's font, colour and alignment where the text has none of its own.
    const graphics::TextAttributes base{.font = m_font.value_or(graphics::Font::systemFont(fallbackFontSize)),
                                        .foregroundColor = m_textColor.value_or(graphics::Color::label()),
                                        .paragraphStyle =
                                            graphics::ParagraphStyle{.alignment = m_textAlignment}};
    graphics::AttributedString shown = m_attributedText
                                           ? graphics::AttributedString(m_attributedText->utf16(), base)
                                           : graphics::AttributedString(m_text, base);
    if (m_attributedText) {
        for (const auto& run : m_attributedText->runs())
            shown.addAttributes(run.attributes, run.range);
    }
    const graphics::TextLayout layout(shown, {.size = m_textContainer->size(),
                                              .lineFragmentPadding = m_textContainer->lineFragmentPadding(),
                                              .maximumNumberOfLines = m_textContainer->maximumNumberOfLines(),
                                              .lineBreakMode = m_textContainer->lineBreakMode()});
    layout.draw(context, {m_textContainerInset.left, m_textContainerInset.top});
}

} // namespace ui
