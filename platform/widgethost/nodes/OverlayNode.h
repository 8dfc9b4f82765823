#pragma once

#include "platform/widgethost/view/Alignment.h"
#include "platform/widgethost/view/View.h"
#include "platform/widgethost/view/ViewNode.h"

#include <vector>

namespace widgethost {

// An overlay stack: every child is offered the whole proposal, the stack is as
// large as its largest child, and the children are drawn back to front.
class OverlayNode final : public ViewNodeBase<OverlayNode> {
public:
    // The children stacked on each other, placed by `alignment`.
    OverlayNode(Alignment alignment, std::vector<View> children);

    std::string_view kind() const override { return "zstack"; }
    graphics::Size sizeThatFits(ProposedSize proposal, const Environment& environment,
                                LayoutContext& context) const override;
    void placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const override;

private:
    Alignment m_alignment;
    std::vector<View> m_children;
};

} // namespace widgethost
