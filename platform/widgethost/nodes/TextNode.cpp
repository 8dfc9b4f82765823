#include "platform/widgethost/nodes/TextNode.h"

#include "platform/graphics/AttributedString.h"
#include "platform/graphics/TextLayout.h"
#include "platform/widgethost/layout/LayoutContext.h"
#include "platform/widgethost/render/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace widgethost {

namespace {

bool isLimit(std::optional<double> length) {
    return length && std::isfinite(*length);
}

// The text laid out in the offered room; the same layout serves measuring and
// drawing, so both agree on every line break. Lines that do not fit the height
// are dropped and the last kept line ends in an ellipsis.
graphics::TextLayout textLayout(const std::string& text, const Environment& environment,
                                std::optional<double> width, std::optional<double> height) {
    const graphics::AttributedString string(
        text, {.font = environment.font.resolved(), .foregroundColor = environment.foregroundColor});
    const double wrapWidth = isLimit(width) ? std::max(*width, 0.001) : 0;
    graphics::TextLayout full(string, {.size = {wrapWidth, 0}});
    if (!isLimit(height))
        return full;
    const int fitting =
        graphics::TextLayout(string, {.size = {wrapWidth, std::max(*height, 0.001)}}).lineCount();
    if (fitting >= full.lineCount())
        return full;
    return graphics::TextLayout(string, {.size = {wrapWidth, 0},
                                         .maximumNumberOfLines = fitting,
                                         .lineBreakMode = graphics::LineBreakMode::byTruncatingTail});
}

// `text` without the bytes beyond `maximumLength`, and without the start of a
// character cut there.
std::string capped(std::string text, std::size_t maximumLength) {
    if (text.size() <= maximumLength)
        return text;
    std::size_t end = maximumLength;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

} // namespace

TextNode::TextNode(std::string text)
    : m_text(capped(std::move(text), maximumLength)) {}

graphics::Size TextNode::sizeThatFits(ProposedSize proposal, const Environment& environment,
                                      LayoutContext& context) const {
    const bool limitedWidth = isLimit(proposal.width);
    if (limitedWidth || isLimit(proposal.height)) {
        // Stacks ask a text many times; where the room holds the whole line
        // (or has no width at all) the ideal size, measured once, answers.
        const graphics::Size ideal = context.measure(*this, {}, environment);
        const bool wideEnough = !limitedWidth || *proposal.width >= ideal.width;
        const bool tallEnough = !isLimit(proposal.height) || *proposal.height >= ideal.height;
        if (wideEnough && tallEnough)
            return ideal;
        if (limitedWidth && *proposal.width <= 0)
            return {0, ideal.height};
    }
    const auto used = textLayout(m_text, environment, proposal.width, proposal.height).usedRect();
    double width = used.width();
    if (limitedWidth)
        width = std::min(width, std::max(0.0, *proposal.width));
    return {width, used.height()};
}

void TextNode::placeContent(Element& element, ProposedSize, LayoutContext&) const {
    element.text = m_text;
    element.color = element.environment.foregroundColor;
}

void TextNode::draw(const Element& element, RenderContext& context) const {
    // A hair of extra room keeps rounding from breaking a line that fitted when measured.
    textLayout(m_text, element.environment, element.frame.width() + 0.01, element.frame.height() + 0.01)
        .draw(context.graphics(), element.frame.origin);
}

} // namespace widgethost
