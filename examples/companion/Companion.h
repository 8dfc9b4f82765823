#pragma once

#include "HomeScreen.h"

#include <filesystem>
#include <memory>
#include <platform/ui/controller/NavigationController.h>
#include <platform/ui/window/Window.h>
#include <platform/ui/window/WindowScene.h>

namespace companion {

// The app: one scene with one window, whose root is a navigation controller
// with the home screen at the bottom.
class Companion {
public:
    // The window's size in points.
    static constexpr graphics::Size windowSize{420, 760};
    // The window's title on the desktop.
    static constexpr const char* title = "Plant companion";

    // `guideFolder` holds the web view screen's page.
    explicit Companion(const std::filesystem::path& guideFolder);
    ~Companion();
    Companion(const Companion&) = delete;
    Companion& operator=(const Companion&) = delete;

    // Shows the window (on the desktop once the process is connected to it).
    void show();
    // Whether the scene is still connected: closing the window ends it.
    bool isRunning() const;

    ui::Window& window() { return *m_window; }
    ui::NavigationController& navigation() { return *m_navigation; }
    HomeScreen& home() { return *m_home; }

private:
    std::shared_ptr<ui::WindowScene> m_scene;
    std::shared_ptr<ui::Window> m_window;
    std::shared_ptr<HomeScreen> m_home;
    std::shared_ptr<ui::NavigationController> m_navigation;
};

} // namespace companion
