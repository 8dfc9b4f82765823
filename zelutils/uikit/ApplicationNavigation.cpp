/*
 * Locates view controllers from the key window's root. One function follows the full chain through
 * zel::topMostViewController, and the other follows only presentations.
 */
#include "zelutils/uikit/ApplicationNavigation.h"

#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "zelutils/uikit/ViewControllerNavigation.h"

namespace zel::Application {

namespace {

std::shared_ptr<ui::ViewController> keyWindowRoot() {
    for (const auto& window : ui::Application::shared().windows()) {
        // The first key window in the list decides; its root may still be null, which callers
        // treat as none.
        if (window->isKeyWindow())
            return window->rootViewController();
    }
    return nullptr;
}

} // namespace

std::shared_ptr<ui::ViewController> topMostViewController() {
    auto root = keyWindowRoot();
    return root ? zel::topMostViewController(*root) : nullptr;
}

std::shared_ptr<ui::ViewController> topMostNavigationController() {
    auto controller = keyWindowRoot();
    if (!controller)
        return nullptr;
    // Each step moves to the controller the current one presents; the loop ends at the first
    // controller that presents nothing.
    while (auto presented = controller->presentedViewController())
        controller = presented;
    return controller;
}

} // namespace zel::Application
