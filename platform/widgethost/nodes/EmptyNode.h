#pragma once

#include "platform/widgethost/view/ViewNode.h"

namespace widgethost {

// The view that shows nothing and takes no room.
class EmptyNode final : public ViewNodeBase<EmptyNode> {
public:
    std::string_view kind() const override { return "empty"; }
    bool isEmpty() const override { return true; }
    graphics::Size sizeThatFits(ProposedSize, const Environment&, LayoutContext&) const override {
        return {};
    }
};

} // namespace widgethost
