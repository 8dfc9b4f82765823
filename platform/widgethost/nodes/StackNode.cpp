/*
 * Lays out children along one axis. arrange decides each non-empty child's proposal and size, and
 * both sizeThatFits and placeContent call it, so the measured and placed layouts match.
 * Non-spacers are served from least to most flexible, each offered an equal share of what remains,
 * and spacers then split the leftover on top of their minimum lengths. placeContent walks the
 * sizes in child order, advancing by each size plus the spacing and aligning across the axis by
 * the alignment fraction.
 */
#include "platform/widgethost/nodes/StackNode.h"

#include "platform/widgethost/layout/LayoutContext.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace widgethost {

StackNode::StackNode(Axis axis, double alignment, std::optional<double> spacing, std::vector<View> children)
    : m_axis(axis)
    , m_alignment(alignment)
    , m_spacing(spacing)
    , m_children(std::move(children)) {}

StackNode::Arrangement StackNode::arrange(ProposedSize proposal, const Environment& environment,
                                          LayoutContext& context) const {
    const bool horizontal = m_axis == Axis::horizontal;
    auto along = [&](graphics::Size size) { return horizontal ? size.width : size.height; };
    auto across = [&](graphics::Size size) { return horizontal ? size.height : size.width; };
    auto sized = [&](double alongLength, double acrossLength) {
        return horizontal ? graphics::Size{alongLength, acrossLength}
                          : graphics::Size{acrossLength, alongLength};
    };
    // The cross-axis proposal is passed unchanged to every child; only the along-axis length
    // varies.
    const std::optional<double> offeredAcross = horizontal ? proposal.height : proposal.width;
    auto propose = [&](std::optional<double> length) {
        return horizontal ? ProposedSize{length, offeredAcross} : ProposedSize{offeredAcross, length};
    };

    Arrangement arrangement;
    for (const auto& child : m_children) {
        if (!child.node()->isEmpty())
            arrangement.children.push_back(&child);
    }
    const std::size_t count = arrangement.children.size();
    arrangement.proposals.resize(count);
    arrangement.sizes.resize(count);
    if (count == 0)
        return arrangement;

    // Spacing goes only between children: three children with spacing 8 take 16.
    const double spacing = m_spacing.value_or(defaultSpacing) * static_cast<double>(count - 1);
    const std::optional<double> offered = horizontal ? proposal.width : proposal.height;

    std::vector<std::size_t> spacers;
    std::vector<std::size_t> others;
    double spacerMinimum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (auto minLength = arrangement.children[i]->node()->spacerMinLength()) {
            spacers.push_back(i);
            spacerMinimum += *minLength;
        } else {
            others.push_back(i);
        }
    }

    // With no along-axis proposal nothing is shared: each child is offered an unspecified length
    // and the spacers get only their minimum.
    double remaining = offered ? *offered - spacing - spacerMinimum : 0;
    if (offered) {
        // The least flexible child first, so that a flexible one gets what the rigid ones leave.
        std::vector<double> flexibility(count, 0);
        for (auto i : others) {
            const auto& node = *arrangement.children[i]->node();
            // Flexibility is how much the child's along length grows between a zero and an
            // infinite offer; a child that keeps one size scores 0 and is served before one that
            // can grow. stable_sort keeps the children's order among ties.
            flexibility[i] = along(context.measure(node, propose(ProposedSize::infinity), environment)) -
                             along(context.measure(node, propose(0.0), environment));
        }
        std::stable_sort(others.begin(), others.end(),
                         [&](std::size_t a, std::size_t b) { return flexibility[a] < flexibility[b]; });
    }
    for (std::size_t served = 0; served < others.size(); ++served) {
        const std::size_t i = others[served];
        std::optional<double> share;
        // Example: with 100 left among 3 children the first is offered 33.3; if it takes 20, the
        // next is offered 80 / 2 = 40. A negative remainder offers 0.
        if (offered)
            share = std::max(0.0, remaining) / static_cast<double>(others.size() - served);
        arrangement.proposals[i] = propose(share);
        arrangement.sizes[i] =
            context.measure(*arrangement.children[i]->node(), arrangement.proposals[i], environment);
        // Under an infinite proposal remaining stays infinite; subtracting an infinite child size
        // would turn it into NaN.
        if (!std::isinf(remaining))
            remaining -= along(arrangement.sizes[i]);
    }
    const double leftover =
        offered ? std::max(0.0, remaining) / static_cast<double>(std::max<std::size_t>(1, spacers.size()))
                : 0;
    for (auto i : spacers) {
        const double length = *arrangement.children[i]->node()->spacerMinLength() + leftover;
        arrangement.proposals[i] = propose(length);
        // A spacer measures zero across the axis, so it never widens the stack's cross dimension.
        arrangement.sizes[i] = sized(length, 0);
    }

    double totalAlong = spacing;
    double totalAcross = 0;
    for (const auto& size : arrangement.sizes) {
        totalAlong += along(size);
        totalAcross = std::max(totalAcross, across(size));
    }
    arrangement.total = sized(totalAlong, totalAcross);
    return arrangement;
}

graphics::Size StackNode::sizeThatFits(ProposedSize proposal, const Environment& environment,
                                       LayoutContext& context) const {
    return arrange(proposal, environment, context).total;
}

void StackNode::placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const {
    const auto arrangement = arrange(proposal, element.environment, context);
    const bool horizontal = m_axis == Axis::horizontal;
    const double spacing = m_spacing.value_or(defaultSpacing);
    const auto& frame = element.frame;
    double position = horizontal ? frame.minX() : frame.minY();
    for (std::size_t i = 0; i < arrangement.children.size(); ++i) {
        const auto size = arrangement.sizes[i];
        graphics::Rect childFrame;
        if (horizontal) {
            // Alignment 0.5 in a 50-tall frame puts a 20-tall child at minY + 15.
            const double y = frame.minY() + (frame.height() - size.height) * m_alignment;
            childFrame = graphics::Rect{position, y, size.width, size.height};
            position += size.width + spacing;
        } else {
            const double x = frame.minX() + (frame.width() - size.width) * m_alignment;
            childFrame = graphics::Rect{x, position, size.width, size.height};
            position += size.height + spacing;
        }
        element.children.push_back(context.place(arrangement.children[i]->node(), childFrame,
                                                 arrangement.proposals[i], element.environment));
    }
}

} // namespace widgethost
