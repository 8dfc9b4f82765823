/*
 * Implements the view modifiers: layout modifiers wrap the receiver in a new frame or padding
 * node, while attribute modifiers go through modified(), which clones only the top node and edits
 * its attributes, so the receiver and any tree sharing its node stay unchanged.
 */
#include "platform/widgethost/view/View.h"

#include "platform/widgethost/nodes/EmptyNode.h"
#include "platform/widgethost/nodes/FrameNode.h"
#include "platform/widgethost/nodes/PaddingNode.h"

namespace widgethost {

// A default view holds an empty node, so node() is never null for it.
View::View()
    : m_node(std::make_shared<EmptyNode>()) {}

View::View(std::shared_ptr<const ViewNode> node)
    : m_node(std::move(node)) {}

View View::frame(std::optional<double> width, std::optional<double> height, Alignment alignment) const {
    return View(std::make_shared<FrameNode>(*this, width, height, alignment));
}

View View::padding(graphics::EdgeInsets insets) const {
    return View(std::make_shared<PaddingNode>(*this, insets));
}

View View::padding(double length) const {
    return padding(graphics::EdgeInsets{length, length, length, length});
}

View View::accessibilityIdentifier(std::string identifier) const {
    // The by-reference lambda runs inside modified() before it returns, so the moved-from
    // parameter is never read afterwards.
    return modified(
        [&](Attributes& attributes) { attributes.accessibilityIdentifier = std::move(identifier); });
}

View View::foregroundColor(graphics::Color color) const {
    return modified([&](Attributes& attributes) { attributes.foregroundColor = color; });
}

View View::font(Font font) const {
    return modified([&](Attributes& attributes) { attributes.font = font; });
}

View View::opacity(double opacity) const {
    // Opacity multiplies: .opacity(0.5).opacity(0.5) on one node gives 0.25.
    return modified([&](Attributes& attributes) { attributes.opacity *= opacity; });
}

View View::clipShape(std::shared_ptr<const Shape> shape) const {
    return modified([&](Attributes& attributes) { attributes.clipShape = std::move(shape); });
}

View View::rotationEffect(Angle angle) const {
    // Rotations add: 30 then 60 degrees gives 90.
    return modified([&](Attributes& attributes) { attributes.rotation.radians += angle.radians; });
}

View View::blendMode(BlendMode mode) const {
    return modified([&](Attributes& attributes) { attributes.blendMode = mode; });
}

View View::ignoresSafeArea(Edges edges) const {
    // A later call replaces the edges rather than adding to them.
    return modified([&](Attributes& attributes) { attributes.ignoredSafeAreaEdges = edges; });
}

} // namespace widgethost
