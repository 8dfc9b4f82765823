/*
 * Keeps a single BarContents view inside the navigation bar. in() finds it or creates it. show()
 * rebuilds the title and the left button from the bar's top and back items each time a screen
 * appears, and layoutSubviews lays them out in fixed columns. The left button's target is stored
 * in m_leftAction because controls hold targets weakly. The previous target is removed before a
 * new one is attached, so a tap never fires two actions.
 */
#include "BarContents.h"

#include <zeluisetter/ZelUISetter.h>

namespace companion {

std::shared_ptr<BarContents> BarContents::in(ui::NavigationController& navigation) {
    const auto& bar = navigation.navigationBar();
    // Searching the bar's subviews first means repeated calls share one view instead of stacking
    // new ones.
    for (const auto& subview : bar->subviews()) {
        if (auto contents = std::dynamic_pointer_cast<BarContents>(subview))
            return contents;
    }
    auto contents = adopt(new BarContents);
    contents->build();
    // The frame is set now, so the first layout already has the bar's size.
    contents->setFrame(bar->bounds());
    bar->addSubview(contents);
    return contents;
}

void BarContents::build() {
    m_title = ui::Label::create();
    *m_title | zelui::font(graphics::Font::systemFont(17, graphics::FontWeight::semibold)) |
        zelui::textColor(graphics::Color::label()) | zelui::textAlignment(ui::TextAlignment::center);
    m_left = ui::Button::create(ui::ButtonType::system);
    *m_left | zelui::titleFont(graphics::Font::systemFont(17)) |
        zelui::titleColor(graphics::Color::systemGreen(), ui::ControlState::normal) |
        zelui::contentHorizontalAlignment(ui::ContentHorizontalAlignment::left);
    addSubview(m_title);
    addSubview(m_left);
}

void BarContents::show(ui::NavigationController& navigation) {
    const auto& bar = navigation.navigationBar();
    // The frame is set again because the bar's bounds may have changed since the view was added.
    setFrame(bar->bounds());
    const auto top = bar->topItem();
    *m_title | zelui::text(top ? top->title() : std::nullopt);

    // The button's action changes with the item shown.
    if (m_leftAction)
        m_left->removeTarget(m_leftAction.get(), ActionTarget::selector, ui::ControlEvents::touchUpInside);
    // Left empty, the title keeps the button hidden below.
    std::optional<std::string> leftTitle;
    // A weak capture, because a strong one would keep the navigation controller alive from a view
    // inside its own bar.
    std::weak_ptr<ui::NavigationController> weakNavigation =
        std::static_pointer_cast<ui::NavigationController>(navigation.shared_from_this());
    // The back button takes precedence over the item's left button unless the top item hides it.
    // For example, a screen pushed over one titled "Home" gets "‹ Home", and an untitled item
    // below gives "‹ Back".
    if (auto back = bar->backItem(); back && top && !top->hidesBackButton()) {
        leftTitle = "‹ " + back->title().value_or("Back");
        m_leftAction = ActionTarget::create([weakNavigation] {
            if (auto navigation = weakNavigation.lock())
                navigation->popViewController(true);
        });
    } else if (auto item = top ? top->leftBarButtonItem() : nullptr) {
        // An image item (the web view screen's close cross) reads as its action.
        leftTitle = item->title().value_or("Close");
        m_leftAction = ActionTarget::create([item] { item->sendAction(); });
    } else {
        // With no back item and no left item, the target is dropped and the button is hidden.
        m_leftAction.reset();
    }
    *m_left | zelui::title(leftTitle, ui::ControlState::normal) | zelui::isHidden(!leftTitle);
    if (m_leftAction)
        m_left->addTarget(m_leftAction, ActionTarget::selector, ui::ControlEvents::touchUpInside);
    setNeedsLayout();
}

void BarContents::layoutSubviews() {
    ui::View::layoutSubviews();
    const graphics::Rect box = bounds();
    // Fixed columns: in a bar 420 wide, the button takes x 12 to 132 and the title takes x 136 to
    // 284, which leaves 136 on each side, so the title stays centred.
    m_left->setFrame({box.minX() + 12, box.minY(), 120, box.height()});
    m_title->setFrame({box.minX() + 136, box.minY(), box.width() - 272, box.height()});
}

} // namespace companion
