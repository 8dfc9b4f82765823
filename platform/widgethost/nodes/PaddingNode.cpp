/*
 * Insets a single child. The child is measured against the proposal shrunk by the insets, the
 * padding reports that size grown back by them, and placement offsets the child by the left and
 * top insets.
 */
#include "platform/widgethost/nodes/PaddingNode.h"

#include "platform/widgethost/layout/LayoutContext.h"

#include <algorithm>

namespace widgethost {

ProposedSize PaddingNode::childProposal(ProposedSize proposal) const {
    auto less = [](std::optional<double> length, double inset) -> std::optional<double> {
        if (!length)
            return std::nullopt;
        // Clamped so that insets wider than the proposal, say 10 offered against 12 of insets,
        // offer the child 0 rather than -2; an unspecified length stays unspecified.
        return std::max(0.0, *length - inset);
    };
    return {less(proposal.width, m_insets.left + m_insets.right),
            less(proposal.height, m_insets.top + m_insets.bottom)};
}

graphics::Size PaddingNode::sizeThatFits(ProposedSize proposal, const Environment& environment,
                                         LayoutContext& context) const {
    auto size = context.measure(*m_child.node(), childProposal(proposal), environment);
    return {size.width + m_insets.left + m_insets.right, size.height + m_insets.top + m_insets.bottom};
}

void PaddingNode::placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const {
    if (m_child.node()->isEmpty())
        return;
    const auto offered = childProposal(proposal);
    auto size = context.measure(*m_child.node(), offered, element.environment);
    // The child's frame is its measured size, not the padded frame less the insets, so a child
    // smaller than its offer sits at the top-leading corner.
    graphics::Rect frame{element.frame.minX() + m_insets.left, element.frame.minY() + m_insets.top,
                         size.width, size.height};
    element.children.push_back(context.place(m_child.node(), frame, offered, element.environment));
}

} // namespace widgethost
