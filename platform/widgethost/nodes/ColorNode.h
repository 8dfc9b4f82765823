#pragma once

#include "platform/graphics/Color.h"
#include "platform/widgethost/view/ViewNode.h"

namespace widgethost {

// A colour as a view: it fills all the room it is offered.
class ColorNode final : public ViewNodeBase<ColorNode> {
public:
    // A node filled with `color`.
    explicit ColorNode(graphics::Color color)
        : m_color(color) {}

    std::string_view kind() const override { return "color"; }
    graphics::Size sizeThatFits(ProposedSize proposal, const Environment& environment,
                                LayoutContext& context) const override;
    void placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const override;
    void draw(const Element& element, RenderContext& context) const override;

private:
    graphics::Color m_color;
};

} // namespace widgethost
