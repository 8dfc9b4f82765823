/*
 * Creates bar button items and sends their action. Each factory fills only the fields its kind of
 * item needs and leaves the style plain and the item enabled. sendAction() is where a tap on a
 * button built by makeBarButton() ends up.
 */
#include "platform/ui/controller/BarButtonItem.h"

namespace ui {

std::shared_ptr<BarButtonItem> BarButtonItem::create(std::optional<graphics::Image> image, Style style,
                                                     const std::shared_ptr<Object>& target,
                                                     std::optional<std::string> action) {
    // The constructor is private, so the item is wrapped here directly. sendAction() needs the
    // item owned by a shared_ptr for shared_from_this().
    std::shared_ptr<BarButtonItem> item(new BarButtonItem);
    item->m_image = std::move(image);
    item->m_style = style;
    item->m_target = target;
    item->m_action = std::move(action);
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::create(std::string title, Style style,
                                                     const std::shared_ptr<Object>& target,
                                                     std::optional<std::string> action) {
    std::shared_ptr<BarButtonItem> item(new BarButtonItem);
    item->m_title = std::move(title);
    item->m_style = style;
    item->m_target = target;
    item->m_action = std::move(action);
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::create(const std::shared_ptr<View>& customView) {
    std::shared_ptr<BarButtonItem> item(new BarButtonItem);
    item->m_customView = customView;
    return item;
}

bool BarButtonItem::sendAction() {
    // The weak target is locked once; a target that has gone makes the call refuse.
    auto receiver = target();
    if (!m_enabled || !receiver || !m_action)
        return false;
    // The extra reference keeps the item alive while the target runs, even if the target drops the
    // bar's last reference to it. It is also passed as the one argument.
    auto protector = shared_from_this();
    return receiver->perform(*m_action, {protector}).has_value();
}

} // namespace ui
