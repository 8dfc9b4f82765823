/*
 * Draws a navigation bar from a stack of navigation items. The last item supplies the title and
 * the left and right buttons; the item below it supplies a back button when the top item has no
 * left buttons. setItems() rebuilds those views through reloadItemViews(). layoutSubviews() sizes
 * the background and the shadow line, reapplies the look, and places the buttons at the edges with
 * the title between them. On system 15 and later the look comes from the standard appearance;
 * before that it comes from the tint, translucency, background image, shadow image and title
 * attributes, and every setter reapplies it.
 */
#include "platform/ui/controller/NavigationBar.h"

#include "platform/ui/controller/BarButton.h"
#include "platform/ui/controls/button/Button.h"
#include "platform/ui/system/Device.h"
#include "platform/ui/system/Screen.h"

#include <algorithm>

namespace ui {

namespace {

// Colour of the shadow line before system 15 when no shadow image is set.
const graphics::Color legacyShadowColor{0, 0, 0, 0.3};
// Room between the bar's edges, its buttons and its title.
constexpr double itemMargin = 8;
constexpr double defaultTitleSize = 17;

} // namespace

std::shared_ptr<NavigationBar> NavigationBar::create() {
    auto bar = adopt(new NavigationBar);
    // build() runs after adopt(); applyLook() does nothing until build() has made the background.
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
    m_titleLabel = Label::create();
    m_titleLabel->setTextAlignment(TextAlignment::center);
    m_titleLabel->setLineBreakMode(LineBreakMode::byTruncatingTail);
    addSubview(m_titleLabel);
    // The bar spans the main screen's width, with the fixed `height`.
    setFrame({0, 0, Screen::main().bounds().width(), height});
    applyLook();
}

void NavigationBar::setItems(std::vector<std::shared_ptr<NavigationItem>> items) {
    m_items = std::move(items);
    // Each item gets a pointer back to this bar; null entries are skipped.
    for (const auto& item : m_items)
        if (item)
            item->m_bar = std::static_pointer_cast<NavigationBar>(shared_from_this());
    reloadItemViews();
}

void NavigationBar::reloadItemViews() {
    // Every old button and title view is detached before the rebuild, so nothing from the previous
    // top item stays behind.
    for (const auto& views : {&m_leftViews, &m_rightViews}) {
        for (const auto& view : *views)
            view->removeFromSuperview();
        views->clear();
    }
    if (m_titleView)
        m_titleView->removeFromSuperview();
    m_titleView.reset();

    const auto top = topItem();
    // The label's text is set even when a title view hides the label.
    m_titleLabel->setText(top ? top->title() : std::nullopt);
    if (top && top->titleView()) {
        m_titleView = top->titleView();
        addSubview(m_titleView);
    }
    m_titleLabel->setHidden(m_titleView != nullptr);

    if (top) {
        for (const auto& item : top->leftBarButtonItems())
            m_leftViews.push_back(makeBarButton(item));
        for (const auto& item : top->rightBarButtonItems())
            m_rightViews.push_back(makeBarButton(item));
    }
    // A back button needs an item below the top one (which also means a top item exists), no left
    // buttons, and a top item that does not hide it. Its title comes from the custom back item,
    // else the lower item's title, else "Back".
    if (auto below = backItem(); below && m_leftViews.empty() && !top->hidesBackButton()) {
        const auto& custom = below->backBarButtonItem();
        const std::string title =
            custom && custom->title() ? *custom->title() : below->title().value_or("Back");
        auto back = Button::create(ButtonType::system);
        back->setTitle("‹ " + title, ControlState::normal);
        back->titleLabel()->setFont(graphics::Font::systemFont(defaultTitleSize));
        if (custom && custom->tintColor())
            back->setTintColor(custom->tintColor());
        // Held weakly so the button does not keep the bar alive; without a back handler, a tap
        // does nothing.
        std::weak_ptr<NavigationBar> weakBar = std::static_pointer_cast<NavigationBar>(shared_from_this());
        back->addAction(
            [weakBar](Control&) {
                if (auto bar = weakBar.lock(); bar && bar->m_backHandler)
                    bar->m_backHandler();
            },
            ControlEvents::touchUpInside);
        back->sizeToFit();
        m_leftViews.push_back(back);
    }
    for (const auto& views : {&m_leftViews, &m_rightViews}) {
        for (const auto& view : *views)
            addSubview(view);
    }
    setNeedsLayout();
}

graphics::TextAttributes NavigationBar::effectiveTitleTextAttributes() const {
    graphics::TextAttributes attributes = Device::current().isSystemVersionAtLeast(15, 0)
                                              ? m_standardAppearance.titleTextAttributes
                                              : m_titleTextAttributes.value_or(graphics::TextAttributes{});
    // A missing font or colour is filled in here, so applyLook() can dereference both.
    if (!attributes.font)
        attributes.font = graphics::Font::systemFont(defaultTitleSize, graphics::FontWeight::semibold);
    if (!attributes.foregroundColor)
        attributes.foregroundColor = graphics::Color::label();
    return attributes;
}

std::shared_ptr<NavigationItem> NavigationBar::topItem() const {
    return m_items.empty() ? nullptr : m_items.back();
}

std::shared_ptr<NavigationItem> NavigationBar::backItem() const {
    // The second-to-last item; fewer than two items have no back item.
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
    // Compared before the assignment below, so the container is asked to lay out again only on a
    // real change.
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
    // An absent image removes the entry, so backgroundImage() gives absent for those metrics
    // again.
    if (image)
        m_backgroundImages.insert_or_assign(metrics, std::move(*image));
    else
        m_backgroundImages.erase(metrics);
    applyLook();
}

void NavigationBar::setTitleTextAttributes(std::optional<graphics::TextAttributes> attributes) {
    m_titleTextAttributes = std::move(attributes);
    applyLook();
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
    placeItemViews();
}

// Buttons keep their fitting widths at the edges; the title is centred on
// the bar, moved aside or shortened so that it stays clear of them.
void NavigationBar::placeItemViews() {
    const graphics::Rect box = bounds();
    auto place = [&](const std::shared_ptr<View>& view, double x) {
        const graphics::Size size = view->frame().size;
        // A view with zero height, or one taller than the bar, is given the bar's height; every
        // view is centred vertically.
        const double h = size.height > 0 && size.height <= box.height() ? size.height : box.height();
        view->setFrame({x, box.minY() + (box.height() - h) / 2, size.width, h});
    };
    double left = box.minX() + itemMargin;
    for (const auto& view : m_leftViews) {
        place(view, left);
        // Left views run rightward from the edge, 8 points apart; right views run leftward in the
        // same way.
        left += view->frame().width() + itemMargin;
    }
    double right = box.maxX() - itemMargin;
    for (const auto& view : m_rightViews) {
        place(view, right - view->frame().width());
        right -= view->frame().width() + itemMargin;
    }
    View& title = m_titleView ? *m_titleView : *m_titleLabel;
    const double wanted = m_titleView ? m_titleView->frame().width() : m_titleLabel->sizeThatFits({}).width;
    // With a 390-point bar, left at 80, right at 330 and a 200-point title: width 200, x =
    // clamp(95, 80, 130) = 95. With left at 120, x moves to 120. A 300-point title is cut to the
    // 250 of room, at x = 80.
    const double room = std::max(0.0, right - left);
    const double width = std::min(wanted, room);
    const double x = std::clamp(box.midX() - width / 2, left, right - width);
    // A title view keeps its own height, up to the bar's; the label fills the bar's height.
    const double h = m_titleView ? std::min(m_titleView->frame().height(), box.height()) : box.height();
    title.setFrame({x, box.minY() + (box.height() - h) / 2, width, h});
}

void NavigationBar::applyLook() {
    if (!m_background)
        return;
    // Without animation, restyling during a layout inside an animation block does not animate.
    View::performWithoutAnimation([&] {
        const graphics::TextAttributes title = effectiveTitleTextAttributes();
        // Set only when it differs: the look is applied at every layout, and a
        // new font asks for another one.
        if (m_titleLabel->font() != *title.font)
            m_titleLabel->setFont(title.font);
        if (m_titleLabel->textColor() != *title.foregroundColor)
            m_titleLabel->setTextColor(title.foregroundColor);
        // From system 15 on, the standard appearance alone decides, and the older settings are
        // ignored.
        if (Device::current().isSystemVersionAtLeast(15, 0)) {
            const NavigationBarAppearance& look = m_standardAppearance;
            m_background->setBackgroundColor(look.backgroundColor);
            m_background->layer()->setContents(look.backgroundImage);
            m_shadowLine->setImage(look.shadowImage);
            // The shadow colour shows only when there is no shadow image.
            m_shadowLine->setBackgroundColor(look.shadowImage ? std::nullopt : look.shadowColor);
            return;
        }
        std::optional<graphics::Color> fill = m_barTintColor;
        // Before system 15 the fill is the bar tint, else the system background: 80% opaque when
        // translucent, fully opaque otherwise.
        if (!fill)
            fill = m_translucent ? graphics::Color::systemBackground().withAlphaComponent(0.8)
                                 : graphics::Color::systemBackground();
        m_background->setBackgroundColor(fill);
        // Of the stored background images, only the one for default metrics is drawn here.
        m_background->layer()->setContents(backgroundImage(BarMetrics::defaultMetrics));
        m_shadowLine->setImage(m_shadowImage);
        m_shadowLine->setBackgroundColor(m_shadowImage ? std::nullopt : std::optional(legacyShadowColor));
    });
}

} // namespace ui
