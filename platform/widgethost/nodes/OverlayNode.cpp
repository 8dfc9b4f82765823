/*
 * Stacks the non-empty children over one another. Each child is measured against the same
 * proposal, and the stack takes the largest width and the largest height among them. Placement
 * aligns each child's measured size within the stack's frame. Children are appended in order, so
 * later ones draw over earlier ones.
 */
#include "platform/widgethost/nodes/OverlayNode.h"

#include "platform/widgethost/layout/LayoutContext.h"
#include "platform/widgethost/nodes/Placement.h"

#include <algorithm>

namespace widgethost {

OverlayNode::OverlayNode(Alignment alignment, std::vector<View> children)
    : m_alignment(alignment)
    , m_children(std::move(children)) {}

graphics::Size OverlayNode::sizeThatFits(ProposedSize proposal, const Environment& environment,
                                         LayoutContext& context) const {
    graphics::Size total;
    for (const auto& child : m_children) {
        // Empty children are skipped here and in placeContent, so both passes see the same set;
        // with none the stack measures zero.
        if (child.node()->isEmpty())
            continue;
        auto size = context.measure(*child.node(), proposal, environment);
        total.width = std::max(total.width, size.width);
        total.height = std::max(total.height, size.height);
    }
    return total;
}

void OverlayNode::placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const {
    for (const auto& child : m_children) {
        if (child.node()->isEmpty())
            continue;
        auto size = context.measure(*child.node(), proposal, element.environment);
        element.children.push_back(context.place(child.node(), aligned(size, element.frame, m_alignment),
                                                 proposal, element.environment));
    }
}

} // namespace widgethost
