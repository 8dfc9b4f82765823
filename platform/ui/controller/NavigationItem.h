#pragma once

#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/runtime/Object.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class View;

// What a navigation bar shows while a controller is on top: the title (or a
// title view), the bar button items on either side and the back button.
class PLATFORM_API NavigationItem : public Object {
public:
    static std::shared_ptr<NavigationItem> create(std::optional<std::string> title = std::nullopt);

    const std::optional<std::string>& title() const { return m_title; }
    void setTitle(std::optional<std::string> title) { m_title = std::move(title); }
    const std::shared_ptr<View>& titleView() const { return m_titleView; }
    void setTitleView(std::shared_ptr<View> view) { m_titleView = std::move(view); }

    std::shared_ptr<BarButtonItem> leftBarButtonItem() const;
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    const std::vector<std::shared_ptr<BarButtonItem>>& leftBarButtonItems() const { return m_leftItems; }
    void setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
    std::shared_ptr<BarButtonItem> rightBarButtonItem() const;
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    const std::vector<std::shared_ptr<BarButtonItem>>& rightBarButtonItems() const { return m_rightItems; }
    void setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);

    // The item shown as back button on the next screen (none: the standard one).
    const std::shared_ptr<BarButtonItem>& backBarButtonItem() const { return m_backItem; }
    void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item) { m_backItem = std::move(item); }
    bool hidesBackButton() const { return m_hidesBackButton; }
    void setHidesBackButton(bool hides) { m_hidesBackButton = hides; }

private:
    NavigationItem() = default;

    std::optional<std::string> m_title;
    std::shared_ptr<View> m_titleView;
    std::vector<std::shared_ptr<BarButtonItem>> m_leftItems;
    std::vector<std::shared_ptr<BarButtonItem>> m_rightItems;
    std::shared_ptr<BarButtonItem> m_backItem;
    bool m_hidesBackButton = false;
};

} // namespace ui
