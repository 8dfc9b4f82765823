/*
 * Gives a guide its rectangle, the owner's bounds inset by the owner's safe area, and a weak self
 * for anchors.
 */
#include "platform/ui/view/LayoutGuide.h"

#include "platform/ui/view/View.h"

namespace ui {

std::shared_ptr<LayoutGuide> LayoutGuide::create(const std::shared_ptr<View>& owner) {
    return std::shared_ptr<LayoutGuide>(new LayoutGuide(owner));
}

graphics::Rect LayoutGuide::layoutFrame() const {
    auto owner = owningView();
    if (!owner)
        return {};
    return owner->bounds().insetBy(owner->safeAreaInsets());
}

// Works only for guides held by a shared_ptr, which create() ensures by keeping the constructor
// private.
std::weak_ptr<LayoutItem> LayoutGuide::weakLayoutItem() {
    return std::static_pointer_cast<LayoutGuide>(shared_from_this());
}

} // namespace ui
