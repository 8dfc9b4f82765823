/*
 * Builds the view that a navigation bar places for one bar button item. NavigationBar calls it for
 * each left and right item of its top item and then lays the results out by their sized-to-fit
 * frames.
 */
#include "platform/ui/controller/BarButton.h"

#include "platform/ui/controls/button/Button.h"

namespace ui {

namespace {

constexpr double titleSize = 17;

} // namespace

std::shared_ptr<View> makeBarButton(const std::shared_ptr<BarButtonItem>& item) {
    // A custom view is returned as it is, so the item's image, title, style, tint and enabled
    // state do not touch it.
    if (item->customView())
        return item->customView();
    auto button = Button::create(ButtonType::system);
    // The image wins over the title; an item with neither gets an empty title.
    if (item->image())
        button->setImage(*item->image(), ControlState::normal);
    else
        button->setTitle(item->title().value_or(std::string{}), ControlState::normal);
    button->titleLabel()->setFont(graphics::Font::systemFont(
        titleSize, item->style() == BarButtonItem::Style::done ? graphics::FontWeight::semibold
                                                               : graphics::FontWeight::regular));
    if (item->tintColor())
        button->setTintColor(item->tintColor());
    button->setEnabled(item->isEnabled());
    std::weak_ptr<BarButtonItem> weakItem = item;
    button->addAction(
        [weakItem](Control&) {
            if (auto tapped = weakItem.lock())
                tapped->sendAction();
        },
        ControlEvents::touchUpInside);
    // The bar keeps this fitting width when it places the button.
    button->sizeToFit();
    return button;
}

} // namespace ui
