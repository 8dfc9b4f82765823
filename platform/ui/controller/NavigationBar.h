#pragma once

#include "platform/graphics/Image.h"
#include "platform/graphics/TextAttributes.h"
#include "platform/ui/controller/BarMetrics.h"
#include "platform/ui/controller/NavigationBarAppearance.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/view/ImageView.h"
#include "platform/ui/view/View.h"

#include <functional>
#include <map>

namespace ui {

// The bar at the top of a navigation stack: the navigation items of the
// stack, and its look. Two ways of styling exist side by side, as on the
// phone: appearance objects (standard and scroll-edge), which system versions
// 15 and later use, and the older properties (bar tint, background image per
// metrics, shadow image, translucency, title attributes), which earlier
// versions use. Inside, a background view fills the bar and holds the
// shadow line below it: an image view less than a point high.
//
// Above the background the bar shows its top item: the title (or title
// view) in the middle, the left items at the leading edge, the right items
// at the trailing edge. Below another item, and unless the top item hides
// it or has left items of its own, a back button titled after the item
// below (or its back bar button item) runs the back handler, which the
// navigation controller owning the bar sets to pop.
class PLATFORM_API NavigationBar : public View {
public:
    // The bar's height in points, without the status bar above it.
    static constexpr double height = 44;

    // An empty bar; the owner sets its frame.
    static std::shared_ptr<NavigationBar> create();

    // The items, bottom to top, kept in step with the navigation stack.
    const std::vector<std::shared_ptr<NavigationItem>>& items() const { return m_items; }
    // The last item is the one shown; the one below it gives the back button.
    void setItems(std::vector<std::shared_ptr<NavigationItem>> items);
    // The item shown, or null without items.
    std::shared_ptr<NavigationItem> topItem() const;
    // The item below the top one (whose title the back button shows), or null.
    std::shared_ptr<NavigationItem> backItem() const;
    // Shows the top item's title and buttons again, after the item changed.
    void reloadItemViews();
    // What the back button does; nothing until set.
    void setBackHandler(std::function<void()> handler) { m_backHandler = std::move(handler); }
    // The label showing the top item's title (hidden under a title view).
    const std::shared_ptr<Label>& titleLabel() const { return m_titleLabel; }
    // The views of the left side, leading edge first: the back button or the
    // top item's left items.
    const std::vector<std::shared_ptr<View>>& leftItemViews() const { return m_leftViews; }
    // The views of the right items, trailing edge first.
    const std::vector<std::shared_ptr<View>>& rightItemViews() const { return m_rightViews; }

    // The look the bar has; edits through the reference apply at the next layout.
    NavigationBarAppearance& standardAppearance() { return m_standardAppearance; }
    // Applies the look at once.
    void setStandardAppearance(NavigationBarAppearance appearance);
    // The look meant for content scrolled to its top edge; kept for callers, as the bar draws the
    // standard appearance.
    const std::optional<NavigationBarAppearance>& scrollEdgeAppearance() const {
        return m_scrollEdgeAppearance;
    }
    // Absent means the standard appearance there too.
    void setScrollEdgeAppearance(std::optional<NavigationBarAppearance> appearance);

    // The older bar colour; absent keeps the default bar background.
    const std::optional<graphics::Color>& barTintColor() const { return m_barTintColor; }
    // Absent restores the default background.
    void setBarTintColor(std::optional<graphics::Color> color);
    // On by default; content lies under a translucent bar.
    bool isTranslucent() const { return m_translucent; }
    // Lets the container lay its content out again when it changes.
    void setTranslucent(bool translucent);
    // The older shadow line image; absent draws the default line.
    const std::optional<graphics::Image>& shadowImage() const { return m_shadowImage; }
    // Absent restores the default shadow line.
    void setShadowImage(std::optional<graphics::Image> image);
    // The image set for the metrics, or absent.
    std::optional<graphics::Image> backgroundImage(BarMetrics metrics) const;
    // Absent removes the image for the metrics.
    void setBackgroundImage(std::optional<graphics::Image> image, BarMetrics metrics);
    // The older title font and colour; absent uses the defaults.
    const std::optional<graphics::TextAttributes>& titleTextAttributes() const {
        return m_titleTextAttributes;
    }
    // Absent restores the default title look.
    void setTitleTextAttributes(std::optional<graphics::TextAttributes> attributes);
    // The title's font and colour: the standard appearance's on system
    // versions 15 and later, else the older attributes, over the defaults.
    graphics::TextAttributes effectiveTitleTextAttributes() const;

    void layoutSubviews() override;

protected:
    NavigationBar() = default;

private:
    void build();
    // Shows the look the styling properties and the system version give.
    void applyLook();
    void placeItemViews();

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
    std::shared_ptr<Label> m_titleLabel;
    std::shared_ptr<View> m_titleView;
    std::vector<std::shared_ptr<View>> m_leftViews;
    std::vector<std::shared_ptr<View>> m_rightViews;
    std::function<void()> m_backHandler;
};

} // namespace ui
