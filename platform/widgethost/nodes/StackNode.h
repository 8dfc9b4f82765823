#pragma once

#include "platform/widgethost/view/Alignment.h"
#include "platform/widgethost/view/View.h"
#include "platform/widgethost/view/ViewNode.h"

#include <optional>
#include <vector>

namespace widgethost {

// A horizontal or vertical stack. Along its axis it shares the proposed
// length among its children: the least flexible child is served first, each
// child is offered an equal share of what is left, and spacers take what
// remains at the end (never less than their minimum length). Across its axis
// it is as large as its largest child and aligns the others.
class StackNode final : public ViewNodeBase<StackNode> {
public:
    // The spacing the platform puts between two views when a stack names none.
    static constexpr double defaultSpacing = 8;

    // `alignment` is the cross-axis alignment: 0 leading/top, 0.5 centre, 1 trailing/bottom.
    StackNode(Axis axis, double alignment, std::optional<double> spacing, std::vector<View> children);

    std::string_view kind() const override { return m_axis == Axis::horizontal ? "hstack" : "vstack"; }
    graphics::Size sizeThatFits(ProposedSize proposal, const Environment& environment,
                                LayoutContext& context) const override;
    void placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const override;

private:
    struct Arrangement {
        std::vector<const View*> children;
        std::vector<ProposedSize> proposals;
        std::vector<graphics::Size> sizes;
        graphics::Size total;
    };
    Arrangement arrange(ProposedSize proposal, const Environment& environment, LayoutContext& context) const;

    Axis m_axis;
    double m_alignment;
    std::optional<double> m_spacing;
    std::vector<View> m_children;
};

} // namespace widgethost
