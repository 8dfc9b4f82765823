#pragma once

#include "platform/graphics/Image.h"
#include "platform/graphics/TextAttributes.h"
#include "platform/ui/controller/BarMetrics.h"
#include "platform/ui/controller/NavigationBarAppearance.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/view/ImageView.h"
#include "platform/ui/view/View.h"

#include <map>

namespace ui {

// The bar at the top of a navigation stack: the navigation items of the
// stack, and its look. Two ways of styling exist side by side, as on the
// phone: appearance objects (standard and scroll-edge), which system versions
// 15 and later use, and the older properties (bar tint, background image per
// metrics, shadow image, translucency, title attributes), which earlier
// versions use. Inside, a background view fills the bar and holds the
// shadow line below it: an image view less than a point high.
class PLATFORM_API NavigationBar : public View {
public:
    static constexpr double height = 44;

    static std::shared_ptr<NavigationBar> create();

    // The items, bottom to top, kept in step with the navigation stack.
    const std::vector<std::shared_ptr<NavigationItem>>& items() const { return m_items; }
    void setItems(std::vector<std::shared_ptr<NavigationItem>> items);
    std::shared_ptr<NavigationItem> topItem() const;
    std::shared_ptr<NavigationItem> backItem() const;

    NavigationBarAppearance& standardAppearance() { return m_standardAppearance; }
    void setStandardAppearance(NavigationBarAppearance appearance);
    const std::optional<NavigationBarAppearance>& scrollEdgeAppearance() const {
        return m_scrollEdgeAppearance;
    }
    void setScrollEdgeAppearance(std::optional<NavigationBarAppearance> appearance);

    const std::optional<graphics::Color>& barTintColor() const { return m_barTintColor; }
    void setBarTintColor(std::optional<graphics::Color> color);
    bool isTranslucent() const { return m_translucent; }
    void setTranslucent(bool translucent);
    const std::optional<graphics::Image>& shadowImage() const { return m_shadowImage; }
    void setShadowImage(std::optional<graphics::Image> image);
    std::optional<graphics::Image> backgroundImage(BarMetrics metrics) const;
    void setBackgroundImage(std::optional<graphics::Image> image, BarMetrics metrics);
    const std::optional<graphics::TextAttributes>& titleTextAttributes() const {
        return m_titleTextAttributes;
    }
    void setTitleTextAttributes(std::optional<graphics::TextAttributes> attributes);

    void layoutSubviews() override;

protected:
    NavigationBar() = default;

private:
    void build();
    // Shows the look the styling properties and the system version give.
    void applyLook();

    std::vector<std::shared_ptr<NavigationItem>> m_items;
    NavigationBarAppearance m_standardAppearance;
    std::optional<NavigationBarAppearance> m_scrollEdgeAppearance;
    std::optional<graphics::Color> m_barTintColor;
    bool m_translucent = true;
    std::optional<graphics::Image> m_shadowImage;
    std::map<BarMetrics, graphics::Image> m_backgroundImages;
    std::optional<graphics::TextAttributes> m_titleTextAttributes;
    std::shared_ptr<View> m_background;
    std::shared_ptr<ImageView> m_shadowLine;
};

} // namespace ui
