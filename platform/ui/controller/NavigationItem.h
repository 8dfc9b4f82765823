#pragma once

#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/runtime/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class NavigationBar;
class View;

// What a navigation bar shows while a controller is on top: the title (or a
// title view), the bar button items on either side and the back button. A
// bar showing the item (on top, or below it as the back button's title)
// follows its changes at once.
class PLATFORM_API NavigationItem : public Object {
public:
    // An item with `title` and no bar button items.
    static std::shared_ptr<NavigationItem> create(std::optional<std::string> title = std::nullopt);

    // Shown in the middle of the bar unless there is a title view.
    const std::optional<std::string>& title() const { return m_title; }
    // Shown at once by a bar showing the item.
    void setTitle(std::optional<std::string> title);
    // Shown in place of the title when set, or null.
    const std::shared_ptr<View>& titleView() const { return m_titleView; }
    // Null goes back to showing the title.
    void setTitleView(std::shared_ptr<View> view);

    // The first of the left items, or null without any.
    std::shared_ptr<BarButtonItem> leftBarButtonItem() const;
    // Replaces the left items by `item` alone; null removes them all.
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    // Left to right, from the bar's leading edge.
    const std::vector<std::shared_ptr<BarButtonItem>>& leftBarButtonItems() const { return m_leftItems; }
    // Replaces the left items at once; `animated` is accepted for callers but not shown.
    void setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
    // The first of the right items, or null without any.
    std::shared_ptr<BarButtonItem> rightBarButtonItem() const;
    // Replaces the right items by `item` alone; null removes them all.
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    // Right to left, from the bar's trailing edge.
    const std::vector<std::shared_ptr<BarButtonItem>>& rightBarButtonItems() const { return m_rightItems; }
    // Replaces the right items at once; `animated` is accepted for callers but not shown.
    void setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);

    // The item shown as back button on the next screen (none: the standard one).
    const std::shared_ptr<BarButtonItem>& backBarButtonItem() const { return m_backItem; }
    // Null restores the standard back button on the next screen.
    void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);
    // Whether this item's screen shows no back button; off by default.
    bool hidesBackButton() const { return m_hidesBackButton; }
    // Hides or shows the back button while the item is on top.
    void setHidesBackButton(bool hides);

private:
    friend class NavigationBar;

    NavigationItem() = default;
    // Lets the bar showing the item show it again.
    void changed();

    std::optional<std::string> m_title;
    std::shared_ptr<View> m_titleView;
    std::vector<std::shared_ptr<BarButtonItem>> m_leftItems;
    std::vector<std::shared_ptr<BarButtonItem>> m_rightItems;
    std::shared_ptr<BarButtonItem> m_backItem;
    bool m_hidesBackButton = false;
    std::weak_ptr<NavigationBar> m_bar;
};

} // namespace ui
