#pragma once

#include "platform/graphics/Rect.h"
#include "platform/ui/runtime/Object.h"
#include "platform/ui/view/LayoutItem.h"

namespace ui {

// A rectangle in a view's bounds that constraints can refer to, such as the
// part of the view that is not covered by bars and the home indicator
// (View::safeAreaLayoutGuide()).
class PLATFORM_API LayoutGuide : public Object, public LayoutItem {
public:
    // A guide in `owner`'s bounds space; the owner is not retained.
    static std::shared_ptr<LayoutGuide> create(const std::shared_ptr<View>& owner);

    // The view whose space the guide lives in, or null once it has gone.
    std::shared_ptr<View> owningView() const { return m_owner.lock(); }
    // In the owning view's bounds space.
    graphics::Rect layoutFrame() const;

    std::shared_ptr<View> layoutOwnerView() override { return owningView(); }

protected:
    std::weak_ptr<LayoutItem> weakLayoutItem() override;

private:
    explicit LayoutGuide(const std::shared_ptr<View>& owner)
        : m_owner(owner) {}
    std::weak_ptr<View> m_owner;
};

} // namespace ui
