/*
 * A view that fills its proposal and builds its content only at placement, from the final frame
 * size.
 */
#include "platform/widgethost/nodes/GeometryReaderNode.h"

#include "platform/widgethost/layout/LayoutContext.h"
#include "platform/widgethost/nodes/Placement.h"

namespace widgethost {

namespace {

// The size of a view that fills its proposal when asked for its ideal size.
constexpr double idealLength = 10;

} // namespace

graphics::Size GeometryReaderNode::sizeThatFits(ProposedSize proposal, const Environment&,
                                                LayoutContext&) const {
    return {resolved(proposal.width, idealLength), resolved(proposal.height, idealLength)};
}

void GeometryReaderNode::placeContent(Element& element, ProposedSize, LayoutContext& context) const {
    // The content is built here rather than when measuring, so it sees the frame after any growth
    // into the safe area.
    const View content = m_content(GeometryProxy{element.frame.size});
    if (content.node()->isEmpty())
        return;
    // The content is offered the whole frame and pinned to its top-leading corner.
    const ProposedSize offered{element.frame.width(), element.frame.height()};
    auto size = context.measure(*content.node(), offered, element.environment);
    element.children.push_back(context.place(
        content.node(), aligned(size, element.frame, Alignment::topLeading()), offered, element.environment));
}

} // namespace widgethost
