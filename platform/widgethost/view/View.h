#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/EdgeInsets.h"
#include "platform/widgethost/view/Alignment.h"
#include "platform/widgethost/view/Angle.h"
#include "platform/widgethost/view/BlendMode.h"
#include "platform/widgethost/view/Font.h"
#include "platform/widgethost/view/ViewNode.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>

namespace widgethost {

class Shape;
class View;

// A view of one's own: a value with a `body()` made of other views.
template <typename T>
concept CustomView = requires(const T& view) {
    { view.body() } -> std::convertible_to<View>;
};

// A declarative view: a value naming a node of a view tree. Modifiers return a
// new view and leave the receiver unchanged, so views are built by chaining:
//
//   View title = Text("Fern")
//                    .font(Font::system(15))
//                    .foregroundColor(Color::white().withAlphaComponent(0.4))
//                    .accessibilityIdentifier("ContentView.title");
//   View row = HStack(VerticalAlignment::center, 5, {Image("clear-water-drop"), title, Spacer(0)});
//
// A type with a `body()` converts to the view its body returns.
class PLATFORM_API View {
public:
    // The empty view.
    View();
    // The view of `node`.
    explicit View(std::shared_ptr<const ViewNode> node);
    template <CustomView T>
    // The view a custom view's body returns.
    View(const T& custom)
        : View(custom.body()) {}

    // The node at the top of the view.
    const std::shared_ptr<const ViewNode>& node() const { return m_node; }

    // Layout modifiers: each wraps the view in a new node.
    View frame(std::optional<double> width, std::optional<double> height,
               Alignment alignment = Alignment::center()) const;
    // Inset by `insets`.
    View padding(graphics::EdgeInsets insets) const;
    // Inset by `length` on every side.
    View padding(double length) const;

    // Attribute modifiers: the view keeps its size.
    View accessibilityIdentifier(std::string identifier) const;
    // The colour of its text and shapes.
    View foregroundColor(graphics::Color color) const;
    // The font of its text.
    View font(Font font) const;
    // Multiplies with an opacity already set on the same view.
    View opacity(double opacity) const;
    // Clips the view's drawing to `shape` in its frame.
    View clipShape(std::shared_ptr<const Shape> shape) const;
    // Clips the view's drawing to `shape` in its frame.
    template <std::derived_from<Shape> S> View clipShape(S shape) const {
        return clipShape(std::shared_ptr<const Shape>(std::make_shared<S>(std::move(shape))));
    }
    // Turns the drawing about the centre of the view's frame.
    View rotationEffect(Angle angle) const;
    // How the view's drawing combines with what lies below.
    View blendMode(BlendMode mode) const;
    // Lets the view extend into the safe area at `edges`.
    View ignoresSafeArea(Edges edges = Edges::all) const;

protected:
    // A copy with `change` applied to the attributes, for custom modifiers.
    template <typename F> View modified(F&& change) const {
        auto copy = m_node->clone();
        change(copy->attributes);
        return View(std::shared_ptr<const ViewNode>(std::move(copy)));
    }

private:
    std::shared_ptr<const ViewNode> m_node;
};

} // namespace widgethost
