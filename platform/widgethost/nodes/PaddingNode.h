#pragma once

#include "platform/graphics/EdgeInsets.h"
#include "platform/widgethost/view/View.h"
#include "platform/widgethost/view/ViewNode.h"

namespace widgethost {

// Room around a child: the child is offered the proposal less the insets.
class PaddingNode final : public ViewNodeBase<PaddingNode> {
public:
    // `child` inset by `insets`.
    PaddingNode(View child, graphics::EdgeInsets insets)
        : m_child(std::move(child))
        , m_insets(insets) {}

    std::string_view kind() const override { return "padding"; }
    graphics::Size sizeThatFits(ProposedSize proposal, const Environment& environment,
                                LayoutContext& context) const override;
    void placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const override;

private:
    ProposedSize childProposal(ProposedSize proposal) const;

    View m_child;
    graphics::EdgeInsets m_insets;
};

} // namespace widgethost
