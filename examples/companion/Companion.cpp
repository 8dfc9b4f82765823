/*
 * Builds the app's one window. It sizes the main screen to the fixed window size at scale 2,
 * connects a new scene to the application, and roots the window in a navigation controller over
 * the home screen. The destructor removes any progress HUD and disconnects the scene. isRunning
 * reports whether that scene is still among the application's connected scenes.
 */
#include "Companion.h"

#include <algorithm>
#include <platform/ui/system/Screen.h>
#include <platform/ui/window/Application.h>
#include <zelutils/hud/ProgressHUD.h>

namespace companion {

Companion::Companion(const std::filesystem::path& guideFolder) {
    // A desktop window has no status bar or home indicator to keep clear of.
    ui::Screen::main().setBounds({0, 0, windowSize.width, windowSize.height});
    // At scale 2, the 420×760 point window is 840×1520 pixels.
    ui::Screen::main().setScale(2);
    m_scene = ui::WindowScene::create();
    m_scene->setTitle(title);
    ui::Application::shared().connect(m_scene);
    m_window = ui::Window::create(m_scene);
    m_window->setWindowSafeAreaInsets({});
    m_home = HomeScreen::create(guideFolder);
    m_navigation = ui::NavigationController::create(m_home);
    m_navigation->navigationBar()->setTranslucent(false);
    m_navigation->navigationBar()->setTintColor(graphics::Color(0.18, 0.56, 0.36));
    m_window->setRootViewController(m_navigation);
}

Companion::~Companion() {
    zel::ProgressHUD::remove();
    ui::Application::shared().disconnect(m_scene);
}

void Companion::show() {
    m_window->makeKeyAndVisible();
    // Forces layout of the view tree now rather than at a later layout pass.
    m_window->layoutIfNeeded();
}

bool Companion::isRunning() const {
    const auto& scenes = ui::Application::shared().connectedScenes();
    // A linear search that compares scene pointers.
    return std::ranges::find(scenes, m_scene) != scenes.end();
}

} // namespace companion
