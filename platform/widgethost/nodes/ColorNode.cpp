/*
 * A colour view that takes its size from the proposal, records its colour on the element, and
 * fills its frame when drawn.
 */
#include "platform/widgethost/nodes/ColorNode.h"

#include "platform/widgethost/layout/LayoutContext.h"
#include "platform/widgethost/nodes/Placement.h"
#include "platform/widgethost/render/RenderContext.h"

namespace widgethost {

graphics::Size ColorNode::sizeThatFits(ProposedSize proposal, const Environment&, LayoutContext&) const {
    // Each dimension goes through resolved with a 10-point ideal length, the same value
    // GeometryReaderNode uses.
    constexpr double idealLength = 10;
    return {resolved(proposal.width, idealLength), resolved(proposal.height, idealLength)};
}

void ColorNode::placeContent(Element& element, ProposedSize, LayoutContext&) const {
    element.color = m_color;
}

void ColorNode::draw(const Element& element, RenderContext& context) const {
    context.graphics().fill(element.frame, m_color);
}

} // namespace widgethost
