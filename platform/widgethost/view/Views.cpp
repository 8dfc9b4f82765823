/*
 * Builds each kind of view by wrapping a freshly made node in a View. ShapeView and ImageView add
 * modifiers that clone their node as its concrete type, change it and hand back a plain View, so a
 * styled shape or resizable image cannot be styled again through these methods. Stack builders
 * turn their alignment enum into a fraction along the cross axis for StackNode.
 */
#include "platform/widgethost/view/Views.h"

#include "platform/widgethost/nodes/ColorNode.h"
#include "platform/widgethost/nodes/ImageNode.h"
#include "platform/widgethost/nodes/OverlayNode.h"
#include "platform/widgethost/nodes/SpacerNode.h"
#include "platform/widgethost/nodes/StackNode.h"
#include "platform/widgethost/nodes/TextNode.h"

namespace widgethost {

namespace {

// The enumerator's position times one half: top or leading 0, center 0.5, bottom or trailing 1,
// which rests on the order the enumerators are declared in.
double fraction(auto alignment) {
    return static_cast<int>(alignment) * 0.5;
}

} // namespace

ShapeView::ShapeView(std::shared_ptr<const Shape> shape)
    : View(std::make_shared<ShapeNode>(std::move(shape), ShapeStyle{})) {}

View ShapeView::styled(ShapeStyle style) const {
    // The cast holds because the ShapeView constructor, its only way to get a node, always makes a
    // ShapeNode; the clone keeps the receiver's node untouched.
    auto copy = std::static_pointer_cast<ShapeNode>(node()->clone());
    copy->setStyle(style);
    return View(std::shared_ptr<const ViewNode>(std::move(copy)));
}

View ShapeView::fill(std::optional<graphics::Color> color, graphics::FillRule rule) const {
    // An empty colour is passed on as is, leaving ShapeNode to use the foreground colour.
    return styled(ShapeStyle{.kind = ShapeStyle::Kind::fill, .color = color, .fillRule = rule});
}

View ShapeView::stroke(graphics::Color color, StrokeStyle style) const {
    return styled(ShapeStyle{.kind = ShapeStyle::Kind::stroke, .color = color, .stroke = style});
}

View ShapeView::strokeBorder(graphics::Color color, StrokeStyle style) const {
    return styled(ShapeStyle{.kind = ShapeStyle::Kind::strokeBorder, .color = color, .stroke = style});
}

ImageView::ImageView(std::string name)
    : View(std::make_shared<ImageNode>(std::move(name))) {}

View ImageView::resizable() const {
    auto copy = std::static_pointer_cast<ImageNode>(node()->clone());
    copy->setResizable(true);
    return View(std::shared_ptr<const ViewNode>(std::move(copy)));
}

View HStack(VerticalAlignment alignment, std::optional<double> spacing, std::vector<View> children) {
    // An absent spacing reaches StackNode unchanged; the stack chooses the system spacing.
    return View(
        std::make_shared<StackNode>(Axis::horizontal, fraction(alignment), spacing, std::move(children)));
}

View VStack(HorizontalAlignment alignment, std::optional<double> spacing, std::vector<View> children) {
    return View(
        std::make_shared<StackNode>(Axis::vertical, fraction(alignment), spacing, std::move(children)));
}

View ZStack(Alignment alignment, std::vector<View> children) {
    return View(std::make_shared<OverlayNode>(alignment, std::move(children)));
}

View Spacer(std::optional<double> minLength) {
    return View(std::make_shared<SpacerNode>(minLength));
}

View Text(std::string text) {
    return View(std::make_shared<TextNode>(std::move(text)));
}

ImageView Image(std::string name) {
    return ImageView(std::move(name));
}

View ColorView(graphics::Color color) {
    return View(std::make_shared<ColorNode>(color));
}

View EmptyView() {
    return View();
}

View GeometryReader(GeometryReaderNode::Content content) {
    return View(std::make_shared<GeometryReaderNode>(std::move(content)));
}

ShapeView Rectangle() {
    return ShapeView(std::make_shared<RectangleShape>());
}

ShapeView Circle() {
    return ShapeView(std::make_shared<CircleShape>());
}

ShapeView Path(graphics::Path path) {
    return ShapeView(std::make_shared<PathShape>(std::move(path)));
}

} // namespace widgethost
