#include "platform/ui/controller/NavigationItem.h"

namespace ui {

std::shared_ptr<NavigationItem> NavigationItem::create(std::optional<std::string> title) {
    std::shared_ptr<NavigationItem> item(new NavigationItem);
    item->m_title = std::move(title);
    return item;
}

std::shared_ptr<BarButtonItem> NavigationItem::leftBarButtonItem() const {
    return m_leftItems.empty() ? nullptr : m_leftItems.front();
}

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated) {
    setLeftBarButtonItems(item ? std::vector{std::move(item)} : std::vector<std::shared_ptr<BarButtonItem>>{},
                          animated);
}

void NavigationItem::setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
    m_leftItems = std::move(items);
}

std::shared_ptr<BarButtonItem> NavigationItem::rightBarButtonItem() const {
    return m_rightItems.empty() ? nullptr : m_rightItems.front();
}

void NavigationItem::setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated) {
    setRightBarButtonItems(
        item ? std::vector{std::move(item)} : std::vector<std::shared_ptr<BarButtonItem>>{}, animated);
}

void NavigationItem::setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
    m_rightItems = std::move(items);
}

} // namespace ui
