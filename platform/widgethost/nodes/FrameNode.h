#pragma once

#include "platform/widgethost/view/Alignment.h"
#include "platform/widgethost/view/View.h"
#include "platform/widgethost/view/ViewNode.h"

namespace widgethost {

// A fixed width, a fixed height, or both, around a child that is offered that
// size and aligned inside it. A dimension left open is the child's own.
class FrameNode final : public ViewNodeBase<FrameNode> {
public:
    // `child` in a frame of the given width and height (none: the child's own).
    FrameNode(View child, std::optional<double> width, std::optional<double> height, Alignment alignment);

    std::string_view kind() const override { return "frame"; }
    graphics::Size sizeThatFits(ProposedSize proposal, const Environment& environment,
                                LayoutContext& context) const override;
    void placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const override;

private:
    ProposedSize childProposal(ProposedSize proposal) const {
        return {m_width ? m_width : proposal.width, m_height ? m_height : proposal.height};
    }

    View m_child;
    std::optional<double> m_width;
    std::optional<double> m_height;
    Alignment m_alignment;
};

} // namespace widgethost
