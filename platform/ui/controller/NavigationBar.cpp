#include "platform/ui/controller/NavigationBar.h"

#include "platform/ui/system/Device.h"
#include "platform/ui/system/Screen.h"

#include <algorithm>

namespace ui {

namespace {

const graphics::Color legacyShadowColor{0, 0, 0, 0.3};

} // namespace

std::shared_ptr<NavigationBar> NavigationBar::create() {
    auto bar = adopt(new NavigationBar);
    bar->build();
    return bar;
}

void NavigationBar::build() {
    m_standardAppearance.configureWithDefaultBackground();
    m_background = View::create();
    m_background->setUserInteractionEnabled(false);
    m_shadowLine = ImageView::create(graphics::Rect{});
    m_background->addSubview(m_shadowLine);
    addSubview(m_background);
    setFrame({0, 0, Screen::main().bounds().width(), height});
    applyLook();
}

void NavigationBar::setItems(std::vector<std::shared_ptr<NavigationItem>> items) {
    m_items = std::move(items);
}

std::shared_ptr<NavigationItem> NavigationBar::topItem() const {
    return m_items.empty() ? nullptr : m_items.back();
}

std::shared_ptr<NavigationItem> NavigationBar::backItem() const {
    return m_items.size() < 2 ? nullptr : m_items[m_items.size() - 2];
}

void NavigationBar::setStandardAppearance(NavigationBarAppearance appearance) {
    m_standardAppearance = std::move(appearance);
    applyLook();
}

void NavigationBar::setScrollEdgeAppearance(std::optional<NavigationBarAppearance> appearance) {
    m_scrollEdgeAppearance = std::move(appearance);
    applyLook();
}

void NavigationBar::setBarTintColor(std::optional<graphics::Color> color) {
    m_barTintColor = color;
    applyLook();
}

void NavigationBar::setTranslucent(bool translucent) {
    if (translucent != m_translucent) {
        // What lies under an opaque bar differs: the container lays its content out again.
        if (auto container = superview())
            container->setNeedsLayout();
    }
    m_translucent = translucent;
    applyLook();
}

void NavigationBar::setShadowImage(std::optional<graphics::Image> image) {
    m_shadowImage = std::move(image);
    applyLook();
}

std::optional<graphics::Image> NavigationBar::backgroundImage(BarMetrics metrics) const {
    auto found = m_backgroundImages.find(metrics);
    if (found == m_backgroundImages.end())
        return std::nullopt;
    return found->second;
}

void NavigationBar::setBackgroundImage(std::optional<graphics::Image> image, BarMetrics metrics) {
    if (image)
        m_backgroundImages.insert_or_assign(metrics, std::move(*image));
    else
        m_backgroundImages.erase(metrics);
    applyLook();
}

void NavigationBar::setTitleTextAttributes(std::optional<graphics::TextAttributes> attributes) {
    m_titleTextAttributes = std::move(attributes);
}

void NavigationBar::layoutSubviews() {
    View::layoutSubviews();
    const graphics::Rect box = bounds();
    // The background reaches up under the status bar, to the top of the superview.
    const double above = std::max(0.0, frame().minY());
    m_background->setFrame({box.minX(), box.minY() - above, box.width(), box.height() + above});
    // The line hangs just below the bar, one pixel high.
    m_shadowLine->setFrame({0, box.height() + above, box.width(), 1 / Screen::main().scale()});
    applyLook();
}

void NavigationBar::applyLook() {
    if (!m_background)
        return;
    View::performWithoutAnimation([&] {
        if (Device::current().isSystemVersionAtLeast(15, 0)) {
            const NavigationBarAppearance& look = m_standardAppearance;
            m_background->setBackgroundColor(look.backgroundColor);
            m_background->layer()->setContents(look.backgroundImage);
            m_shadowLine->setImage(look.shadowImage);
            m_shadowLine->setBackgroundColor(look.shadowImage ? std::nullopt : look.shadowColor);
            return;
        }
        std::optional<graphics::Color> fill = m_barTintColor;
        if (!fill)
            fill = m_translucent ? graphics::Color::systemBackground().withAlphaComponent(0.8)
                                 : graphics::Color::systemBackground();
        m_background->setBackgroundColor(fill);
        m_background->layer()->setContents(backgroundImage(BarMetrics::defaultMetrics));
        m_shadowLine->setImage(m_shadowImage);
        m_shadowLine->setBackgroundColor(m_shadowImage ? std::nullopt : std::optional(legacyShadowColor));
    });
}

} // namespace ui
