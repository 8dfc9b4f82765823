/*
 * Inspects view controller hierarchies without keeping any state. topMostViewController descends
 * recursively through presentations and containers. isModal tests presentation relations in a
 * fixed order, where an earlier match decides the answer. prepareBackButton installs a left item
 * whose target is the controller's navigation controller.
 */
#include "zelutils/uikit/ViewControllerNavigation.h"

#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/system/ImageAssets.h"

#include <algorithm>

namespace zel {

std::shared_ptr<ui::ViewController> topMostViewController(ui::ViewController& controller) {
    // Presentation is checked before containment. A navigation controller that presents a sheet
    // therefore resolves to the top of the sheet, not to its own visible child.
    if (auto presented = controller.presentedViewController())
        return topMostViewController(*presented);
    if (auto navigation = dynamic_cast<ui::NavigationController*>(&controller)) {
        // A container with no visible or selected child falls through, and the container itself is
        // returned.
        if (auto visible = navigation->visibleViewController())
            return topMostViewController(*visible);
    } else if (auto tabs = dynamic_cast<ui::TabBarController*>(&controller)) {
        if (auto selected = tabs->selectedViewController())
            return topMostViewController(*selected);
    }
    return std::static_pointer_cast<ui::ViewController>(controller.shared_from_this());
}

bool isModal(ui::ViewController& controller) {
    auto navigation = controller.navigationController();
    if (navigation) {
        // A controller that is in the stack but not at index 0 was pushed, so it is not modal even
        // when the whole stack was presented. In a presented [Root, Detail], Detail gives false
        // here, while Root goes on and gives true at the navigation check below.
        const auto& stack = navigation->viewControllers();
        auto found = std::find_if(stack.begin(), stack.end(),
                                  [&](const auto& entry) { return entry.get() == &controller; });
        if (found != stack.end() && found != stack.begin())
            return false;
    }
    if (controller.presentingViewController())
        return true;
    if (navigation) {
        auto presenting = navigation->presentingViewController();
        // The navigation controller counts as presented only while its presenter still points back
        // to it.
        if (presenting && presenting->presentedViewController() == navigation)
            return true;
    }
    if (auto tabs = controller.tabBarController()) {
        // Only a tab-bar controller as presenter counts. A tab-bar controller presented by a plain
        // controller yields false.
        if (std::dynamic_pointer_cast<ui::TabBarController>(tabs->presentingViewController()))
            return true;
    }
    return false;
}

void prepareBackButton(ui::ViewController& controller, const graphics::Color& tintColor) {
    auto navigation = controller.navigationController();
    std::shared_ptr<ui::BarButtonItem> item;
    if (auto image = ui::ImageAssets::named("customBack")) {
        // Template rendering makes the image take its colour from the tint set below.
        item = ui::BarButtonItem::create(image->withRenderingMode(graphics::RenderingMode::alwaysTemplate),
                                         ui::BarButtonItem::Style::plain, navigation,
                                         "popViewControllerAnimated:");
    } else {
        item = ui::BarButtonItem::create(std::string("Back"), ui::BarButtonItem::Style::plain, navigation,
                                         "popViewControllerAnimated:");
    }
    item->setTintColor(tintColor);
    // Any left item the controller already had is replaced.
    controller.navigationItem()->setLeftBarButtonItem(item);
}

} // namespace zel
