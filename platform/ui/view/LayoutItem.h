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

    LayoutAnchor leftAnchor() { return anchor(LayoutAttribute::left); }
    LayoutAnchor rightAnchor() { return anchor(LayoutAttribute::right); }
    LayoutAnchor topAnchor() { return anchor(LayoutAttribute::top); }
    LayoutAnchor bottomAnchor() { return anchor(LayoutAttribute::bottom); }
    LayoutAnchor leadingAnchor() { return anchor(LayoutAttribute::leading); }
    LayoutAnchor trailingAnchor() { return anchor(LayoutAttribute::trailing); }
    LayoutAnchor widthAnchor() { return anchor(LayoutAttribute::width); }
    LayoutAnchor heightAnchor() { return anchor(LayoutAttribute::height); }
    LayoutAnchor centerXAnchor() { return anchor(LayoutAttribute::centerX); }
    LayoutAnchor centerYAnchor() { return anchor(LayoutAttribute::centerY); }

protected:
    virtual std::weak_ptr<LayoutItem> weakLayoutItem() = 0;

private:
    LayoutAnchor anchor(LayoutAttribute attribute) { return LayoutAnchor{weakLayoutItem(), attribute}; }
};

} // namespace ui
