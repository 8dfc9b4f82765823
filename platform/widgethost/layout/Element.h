#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Rect.h"
#include "platform/widgethost/view/Environment.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace widgethost {

class ViewNode;

// One element of a laid-out view tree: what it is, where it landed (in points,
// in the coordinates of the whole widget) and the children placed inside it.
// The renderer draws this tree; tests inspect it.
//
//   Element root = layout(view, {160, 72});
//   if (const Element* title = root.find("ContentView.title"))
//       EXPECT_EQ(title->text, "Fern");
struct PLATFORM_API Element {
    // The kind of node it was laid out from.
    std::string kind;
    // Its accessibility identifier, if it has one.
    std::string identifier;
    // The text of a text element.
    std::string text;
    // The asset name of an image element.
    std::string imageName;
    // Where it was placed, in the root's coordinates.
    graphics::Rect frame;
    // The colour a text, shape or colour element paints with.
    std::optional<graphics::Color> color;
    // The element's own opacity (not multiplied with its ancestors').
    double opacity = 1;
    // Its children, in drawing order.
    std::vector<Element> children;

    // What drew this element, and the environment it was laid out in.
    std::shared_ptr<const ViewNode> node;
    // The environment it was laid out in.
    Environment environment;

    // The first element, depth first from this one, with the identifier.
    const Element* find(std::string_view identifier) const;
    // Every element, depth first from this one, that satisfies the predicate.
    std::vector<const Element*> findAll(const std::function<bool(const Element&)>& predicate) const;
    // Every element of the subtree of that kind, depth first.
    std::vector<const Element*> findAllOfKind(std::string_view kind) const;
    // The texts of all text elements in drawing order.
    std::vector<std::string> texts() const;

    // An indented one-line-per-element outline, for failure messages.
    std::string outline() const;
};

} // namespace widgethost
