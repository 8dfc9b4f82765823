/*
 * Holds one layout pass. measure asks a node for its size and caches the result; place turns a
 * node into an Element and grows frames that ignore the safe area before the node lays out its
 * content. Parents measure a child and then place it with the same proposal and environment.
 */
#include "platform/widgethost/layout/LayoutContext.h"

#include "platform/widgethost/view/ViewNode.h"

#include <cmath>

namespace widgethost {

namespace {

bool near(double a, double b) {
    // Frame edges are computed in floating point, so an edge within a thousandth of a point counts
    // as touching.
    return std::abs(a - b) < 0.001;
}

} // namespace

LayoutContext::LayoutContext(std::shared_ptr<const AssetCatalog> assets, graphics::Rect bounds,
                             graphics::EdgeInsets safeArea)
    : m_assets(std::move(assets))
    , m_bounds(bounds)
    , m_safeBounds(bounds.insetBy(safeArea)) {}

graphics::Size LayoutContext::measure(const ViewNode& node, ProposedSize proposal, const Environment& outer) {
    Environment environment = node.attributes.applied(outer);
    // Each proposal value is paired with whether it was given, so an open width differs from a
    // proposed 0. Of the environment, only the font's size and weight are keyed. Nodes are keyed
    // by address for the life of the context.
    CacheKey key{&node,
                 proposal.width.has_value(),
                 proposal.width.value_or(0),
                 proposal.height.has_value(),
                 proposal.height.value_or(0),
                 environment.font.size,
                 static_cast<int>(environment.font.weight)};
    if (auto found = m_sizes.find(key); found != m_sizes.end())
        return found->second;
    graphics::Size size = node.sizeThatFits(proposal, environment, *this);
    m_sizes.emplace(key, size);
    return size;
}

Element LayoutContext::place(const std::shared_ptr<const ViewNode>& node, graphics::Rect frame,
                             ProposedSize proposal, const Environment& outer) {
    Element element;
    element.kind = node->kind();
    element.identifier = node->attributes.accessibilityIdentifier;
    element.opacity = node->attributes.opacity;
    element.node = node;
    element.environment = node->attributes.applied(outer);
    element.frame = extendedIntoSafeArea(frame, *node);
    // When the frame has grown into the safe area, the node lays its content out for the larger
    // size.
    if (element.frame.size != frame.size)
        proposal = ProposedSize{element.frame.size.width, element.frame.size.height};
    node->placeContent(element, proposal, *this);
    return element;
}

// A view that ignores the safe area grows over it on the edges where it
// reaches the safe area's border.
graphics::Rect LayoutContext::extendedIntoSafeArea(graphics::Rect frame, const ViewNode& node) const {
    Edges edges = node.attributes.ignoredSafeAreaEdges;
    if (edges == Edges::none)
        return frame;
    // With 160x72 bounds and 4-point insets the safe rect is 4,4 152x64. A frame filling the safe
    // area that ignores all edges becomes 0,0 160x72; an edge at x 10 stays put.
    double minX = frame.minX(), minY = frame.minY(), maxX = frame.maxX(), maxY = frame.maxY();
    if (contains(edges, Edges::leading) && near(minX, m_safeBounds.minX()))
        minX = m_bounds.minX();
    if (contains(edges, Edges::top) && near(minY, m_safeBounds.minY()))
        minY = m_bounds.minY();
    if (contains(edges, Edges::trailing) && near(maxX, m_safeBounds.maxX()))
        maxX = m_bounds.maxX();
    if (contains(edges, Edges::bottom) && near(maxY, m_safeBounds.maxY()))
        maxY = m_bounds.maxY();
    return graphics::Rect{minX, minY, maxX - minX, maxY - minY};
}

} // namespace widgethost
