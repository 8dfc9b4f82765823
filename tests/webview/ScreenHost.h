/*
 * Builds the whole presentation chain a test needs. It creates a 390 by 844 window with a plain
 * home controller as root and a navigation module made by ZelWebViewRouter, whose first controller
 * is the web view screen. The module is presented without animation, and its view is then loaded
 * and laid out.
 */
#pragma once

#include "BrowserTesting.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/window/Window.h"
#include "zelutils/webview/ZelWebViewController.h"
#include "zelutils/webview/ZelWebViewRouter.h"

#include <gtest/gtest.h>
#include <memory>

namespace browser_testing {

// A window whose home screen presents the web view screen, as an app does.
struct ScreenHost {
    std::shared_ptr<ui::Window> window;
    std::shared_ptr<ui::ViewController> home;
    std::shared_ptr<ui::NavigationController> navigation;
    std::shared_ptr<zel::ZelWebViewController> screen;

    ScreenHost(std::optional<std::string> title, std::string url,
               std::shared_ptr<zel::ZelJSHandlerProvider> provider = nullptr,
               const std::shared_ptr<zel::ZelWebViewPresenterDelegate>& delegate = nullptr,
               zel::ZelWebViewPolicy policy = {}) {
        window = ui::Window::create(graphics::Rect{0, 0, 390, 844});
        home = ui::ViewController::create();
        window->setRootViewController(home);
        window->makeKeyAndVisible();
        navigation = zel::ZelWebViewRouter::createModule(std::move(title), std::move(url),
                                                         std::move(provider), delegate, std::move(policy));
        // The module is expected to hold the screen as its first controller; any other type leaves
        // screen null.
        screen = std::dynamic_pointer_cast<zel::ZelWebViewController>(navigation->viewControllers().front());
        home->present(navigation, false);
        // Forces the view and the web view into existence, and the layout to run, so tests can
        // inspect them straight away.
        screen->loadViewIfNeeded();
        window->layoutIfNeeded();
    }
};

} // namespace browser_testing
