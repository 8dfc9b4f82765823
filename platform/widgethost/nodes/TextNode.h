#pragma once

#include "platform/widgethost/view/ViewNode.h"

#include <string>

namespace widgethost {

// A text in the environment's font and foreground colour. Offered a width it
// wraps at word boundaries (inside a word when one word is too wide); offered
// a height it keeps the lines that fit, at least one, and ends the last one
// with an ellipsis. Asked for its ideal size it stays on one line.
//
// It holds at most `maximumLength` bytes of its text (cut at a character
// boundary): far more than a widget can show, and a bound on the time and
// memory that laying out a text from outside (a plant name from the backend)
// may take.
class TextNode final : public ViewNodeBase<TextNode> {
public:
    // Longer texts are cut to this many bytes.
    static constexpr std::size_t maximumLength = 1024;

    // A text node of `text`.
    explicit TextNode(std::string text);

    std::string_view kind() const override { return "text"; }
    graphics::Size sizeThatFits(ProposedSize proposal, const Environment& environment,
                                LayoutContext& context) const override;
    void placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const override;
    void draw(const Element& element, RenderContext& context) const override;

private:
    std::string m_text;
};

} // namespace widgethost
