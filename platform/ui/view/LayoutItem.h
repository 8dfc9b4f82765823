#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/view/LayoutAnchor.h"

#include <memory>

namespace ui {

class View;

// Something constraints can tie together: a view or a layout guide.
class PLATFORM_API LayoutItem {
public:
    virtual ~LayoutItem() = default;

    // The view whose space the item lives in: the view itself, or the guide's owner.
    virtual std::shared_ptr<View> layoutOwnerView() = 0;

    // The left edge, not flipped for right-to-left text.
    LayoutAnchor leftAnchor() { return anchor(LayoutAttribute::left); }
    // The right edge, not flipped for right-to-left text.
    LayoutAnchor rightAnchor() { return anchor(LayoutAttribute::right); }
    // The top edge.
    LayoutAnchor topAnchor() { return anchor(LayoutAttribute::top); }
    // The bottom edge.
    LayoutAnchor bottomAnchor() { return anchor(LayoutAttribute::bottom); }
    // The edge where text starts: left in left-to-right text.
    LayoutAnchor leadingAnchor() { return anchor(LayoutAttribute::leading); }
    // The edge where text ends: right in left-to-right text.
    LayoutAnchor trailingAnchor() { return anchor(LayoutAttribute::trailing); }
    // The item's width, for size constraints.
    LayoutAnchor widthAnchor() { return anchor(LayoutAttribute::width); }
    // The item's height, for size constraints.
    LayoutAnchor heightAnchor() { return anchor(LayoutAttribute::height); }
    // The horizontal centre.
    LayoutAnchor centerXAnchor() { return anchor(LayoutAttribute::centerX); }
    // The vertical centre.
    LayoutAnchor centerYAnchor() { return anchor(LayoutAttribute::centerY); }

protected:
    // A weak reference to the item itself, so anchors and constraints do not keep it alive.
    virtual std::weak_ptr<LayoutItem> weakLayoutItem() = 0;

private:
    LayoutAnchor anchor(LayoutAttribute attribute) { return LayoutAnchor{weakLayoutItem(), attribute}; }
};

} // namespace ui
