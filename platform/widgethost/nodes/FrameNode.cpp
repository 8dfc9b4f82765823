/*
 * A frame that fixes one or both dimensions. The child is offered the fixed dimensions in place of
 * the parent's, and any open dimension comes from the size the child chooses.
 */
#include "platform/widgethost/nodes/FrameNode.h"

#include "platform/widgethost/layout/LayoutContext.h"
#include "platform/widgethost/nodes/Placement.h"

namespace widgethost {

FrameNode::FrameNode(View child, std::optional<double> width, std::optional<double> height,
                     Alignment alignment)
    : m_child(std::move(child))
    , m_width(width)
    , m_height(height)
    , m_alignment(alignment) {}

graphics::Size FrameNode::sizeThatFits(ProposedSize proposal, const Environment& environment,
                                       LayoutContext& context) const {
    // When both dimensions are fixed, the child is not measured at all.
    if (m_width && m_height)
        return {*m_width, *m_height};
    auto size = context.measure(*m_child.node(), childProposal(proposal), environment);
    // With width 100 and no height, offered 152x64, the child gets 100x64; if it picks 80x20, the
    // frame is 100x20.
    return {m_width.value_or(size.width), m_height.value_or(size.height)};
}

void FrameNode::placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const {
    // An empty child adds no element.
    if (m_child.node()->isEmpty())
        return;
    const ProposedSize offered = childProposal(proposal);
    auto size = context.measure(*m_child.node(), offered, element.environment);
    element.children.push_back(context.place(m_child.node(), aligned(size, element.frame, m_alignment),
                                             offered, element.environment));
}

} // namespace widgethost
