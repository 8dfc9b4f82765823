#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Size.h"
#include "platform/widgethost/view/Attributes.h"
#include "platform/widgethost/view/Environment.h"
#include "platform/widgethost/view/ProposedSize.h"

#include <memory>
#include <string_view>

namespace widgethost {

struct Element;
class LayoutContext;
class RenderContext;

// One node of a declarative view tree. Nodes are immutable once built and
// shared between trees; a modifier that annotates a node works on a copy.
//
// Layout goes in two steps, the way the platform's does: a parent proposes a
// size and the node answers the size it chooses (`sizeThatFits`); then the
// parent gives it a frame of that size and the node places its children
// (`placeContent`), proposing them the same sizes it measured them with.
class PLATFORM_API ViewNode {
public:
    virtual ~ViewNode() = default;

    // The kind of element, as the inspection of a laid-out tree names it.
    virtual std::string_view kind() const = 0;
    // A copy of the node, for a modifier to change.
    virtual std::shared_ptr<ViewNode> clone() const = 0;

    // An empty view takes neither room nor spacing in a stack.
    virtual bool isEmpty() const { return false; }
    // A spacer's minimum length, for the stack that holds it; none for other views.
    virtual std::optional<double> spacerMinLength() const { return std::nullopt; }

    // `environment` already holds this node's own attributes.
    virtual graphics::Size sizeThatFits(ProposedSize proposal, const Environment& environment,
                                        LayoutContext& context) const = 0;
    // Fills the kind-specific fields of `element` (its frame and environment are
    // set) and places the children inside `element.frame`.
    virtual void placeContent(Element& element, ProposedSize proposal, LayoutContext& context) const;
    // Draws this node's own content in `element.frame`; children are drawn after it.
    virtual void draw(const Element& element, RenderContext& context) const;

    // What the attribute modifiers set on this node.
    Attributes attributes;

protected:
    ViewNode() = default;
    // Node types copy themselves through clone().
    ViewNode(const ViewNode&) = default;
    // Node types copy themselves through clone().
    ViewNode& operator=(const ViewNode&) = default;
};

// Gives a node type its copy for the modifiers.
template <typename Derived> class ViewNodeBase : public ViewNode {
public:
    // A copy of the node, as its own type.
    std::shared_ptr<ViewNode> clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace widgethost
