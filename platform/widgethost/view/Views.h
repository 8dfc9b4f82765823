#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Path.h"
#include "platform/widgethost/nodes/GeometryReaderNode.h"
#include "platform/widgethost/nodes/ShapeNode.h"
#include "platform/widgethost/view/Alignment.h"
#include "platform/widgethost/view/Shape.h"
#include "platform/widgethost/view/View.h"

#include <optional>
#include <string>
#include <vector>

// The building blocks of declarative views. Their names are those of the
// platform's view types, so a layout reads the same here as there.
namespace widgethost {

// A shape as a view, with the ways to paint it.
class PLATFORM_API ShapeView : public View {
public:
    // A view of `shape`, filled with the foreground colour.
    explicit ShapeView(std::shared_ptr<const Shape> shape);

    // Fills with `color`, or the foreground colour when none is given.
    View fill(std::optional<graphics::Color> color = std::nullopt,
              graphics::FillRule rule = graphics::FillRule::nonZero) const;
    // Strokes centred on the outline.
    View stroke(graphics::Color color, StrokeStyle style = {}) const;
    // Strokes inside the outline, so the line stays within the view's bounds.
    View strokeBorder(graphics::Color color, StrokeStyle style = {}) const;

private:
    View styled(ShapeStyle style) const;
};

// An image of the bundle's assets.
class PLATFORM_API ImageView : public View {
public:
    // The asset named `name`.
    explicit ImageView(std::string name);
    // Stretches over the room it is offered instead of keeping its own size.
    View resizable() const;
};

// The children side by side, `spacing` apart (none: the system spacing).
PLATFORM_API View HStack(VerticalAlignment alignment, std::optional<double> spacing,
                         std::vector<View> children);
// The children one below the other, `spacing` apart (none: the system spacing).
PLATFORM_API View VStack(HorizontalAlignment alignment, std::optional<double> spacing,
                         std::vector<View> children);
// The children stacked on each other.
PLATFORM_API View ZStack(Alignment alignment, std::vector<View> children);
// A spacer with the platform's minimum length when none is given.
PLATFORM_API View Spacer(std::optional<double> minLength = std::nullopt);
// A text in the environment's font and foreground colour.
PLATFORM_API View Text(std::string text);
// The asset named `name`, at its own size.
PLATFORM_API ImageView Image(std::string name);
// A view filled with `color`, as large as it is offered.
PLATFORM_API View ColorView(graphics::Color color);
// A view that takes no room.
PLATFORM_API View EmptyView();
// A view whose content is made from the size it is offered.
PLATFORM_API View GeometryReader(GeometryReaderNode::Content content);
// A rectangle filling the room offered.
PLATFORM_API ShapeView Rectangle();
// A circle in the room offered.
PLATFORM_API ShapeView Circle();
// An outline in the coordinates of the view's frame.
PLATFORM_API ShapeView Path(graphics::Path path);

// `shape` as a view.
template <std::derived_from<Shape> S> ShapeView shapeView(S shape) {
    return ShapeView(std::make_shared<S>(std::move(shape)));
}

} // namespace widgethost
