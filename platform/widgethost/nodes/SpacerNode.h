#pragma once

#include "platform/widgethost/view/ViewNode.h"

namespace widgethost {

// Flexible room along a stack's axis; the stack gives it what its other
// children leave, never less than the minimum length.
class SpacerNode final : public ViewNodeBase<SpacerNode> {
public:
    // The minimum length of a spacer that names none.
    static constexpr double defaultMinLength = 8;

    // A spacer that keeps at least `minLength` (none: defaultMinLength).
    explicit SpacerNode(std::optional<double> minLength)
        : m_minLength(minLength.value_or(defaultMinLength)) {}

    std::string_view kind() const override { return "spacer"; }
    std::optional<double> spacerMinLength() const override { return m_minLength; }
    // Outside a stack a spacer takes what it is offered in both directions.
    graphics::Size sizeThatFits(ProposedSize proposal, const Environment&, LayoutContext&) const override {
        return {std::max(m_minLength, proposal.width.value_or(0)),
                std::max(m_minLength, proposal.height.value_or(0))};
    }

private:
    double m_minLength;
};

} // namespace widgethost
