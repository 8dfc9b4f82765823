/*
 * Paints a shape over the frame it is placed in; on each axis the proposal leaves unspecified it
 * is 10 points.
 */
#include "platform/widgethost/nodes/ShapeNode.h"

#include "platform/widgethost/layout/LayoutContext.h"
#include "platform/widgethost/nodes/Placement.h"
#include "platform/widgethost/render/RenderContext.h"

namespace widgethost {

graphics::Size ShapeNode::sizeThatFits(ProposedSize proposal, const Environment&, LayoutContext&) const {
    constexpr double idealLength = 10;
    return {resolved(proposal.width, idealLength), resolved(proposal.height, idealLength)};
}

void ShapeNode::placeContent(Element& element, ProposedSize, LayoutContext&) const {
    // The colour is settled at placement, from the style or else the environment's foreground, and
    // draw reads it back from the element.
    element.color = m_style.color.value_or(element.environment.foregroundColor);
}

void ShapeNode::draw(const Element& element, RenderContext& context) const {
    graphics::Rect rect = element.frame;
    if (m_style.kind == ShapeStyle::Kind::strokeBorder)
        rect = rect.insetBy(m_style.stroke.lineWidth / 2, m_style.stroke.lineWidth / 2);
    const graphics::Color color = element.color.value_or(graphics::Color::clear());
    if (m_style.kind == ShapeStyle::Kind::fill)
        context.graphics().fill(m_shape->path(rect), color, m_style.fillRule);
    else
        context.graphics().stroke(m_shape->path(rect), color, m_style.stroke);
}

} // namespace widgethost
