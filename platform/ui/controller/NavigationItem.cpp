/*
 * Holds what a navigation bar shows for one screen: title, title view, left and right bar button
 * items, back item and the hide-back flag. Every setter stores its value and then calls changed,
 * which asks the bar recorded in m_bar to reload its item views, but only when this item is that
 * bar's top item or the item below it.
 */
#include "platform/ui/controller/NavigationItem.h"

#include "platform/ui/controller/NavigationBar.h"

namespace ui {

std::shared_ptr<NavigationItem> NavigationItem::create(std::optional<std::string> title) {
    std::shared_ptr<NavigationItem> item(new NavigationItem);
    item->m_title = std::move(title);
    return item;
}

std::shared_ptr<BarButtonItem> NavigationItem::leftBarButtonItem() const {
    // The first of the left items, or null when there are none.
    return m_leftItems.empty() ? nullptr : m_leftItems.front();
}

void NavigationItem::setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated) {
    // A null item clears the list instead of storing a null entry.
    setLeftBarButtonItems(item ? std::vector{std::move(item)} : std::vector<std::shared_ptr<BarButtonItem>>{},
                          animated);
}

// The animated flag is ignored; the change shows at the next reload.
void NavigationItem::setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool) {
    m_leftItems = std::move(items);
    changed();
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
    changed();
}

void NavigationItem::setTitle(std::optional<std::string> title) {
    m_title = std::move(title);
    changed();
}

void NavigationItem::setTitleView(std::shared_ptr<View> view) {
    m_titleView = std::move(view);
    changed();
}

void NavigationItem::setBackBarButtonItem(std::shared_ptr<BarButtonItem> item) {
    m_backItem = std::move(item);
    changed();
}

void NavigationItem::setHidesBackButton(bool hides) {
    m_hidesBackButton = hides;
    changed();
}

void NavigationItem::changed() {
    auto bar = m_bar.lock();
    // An item with no bar, or whose bar is gone, has nothing to redraw.
    if (!bar)
        return;
    // Only the top item and the one below it (the back button's title) show.
    const auto* self = this;
    // Compared by address, so changes to items deeper in the stack cost no reload.
    if (bar->topItem().get() == self || bar->backItem().get() == self)
        bar->reloadItemViews();
}

} // namespace ui
