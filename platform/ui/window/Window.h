#pragma once

#include "platform/ui/view/View.h"

namespace ui {

class ViewController;
class WindowScene;

// The root of a view tree on screen. Its root view controller's view fills
// it; it belongs to a window scene, and one window of the application is the
// key window (the one that takes keyboard and other non-touch events).
//
//     auto window = Window::create(scene);
//     window->setRootViewController(NavigationController::create(home));
//     window->makeKeyAndVisible();
class PLATFORM_API Window : public View {
public:
    // A window of the screen's size in the scene (none: not shown by any scene).
    static std::shared_ptr<Window> create(const std::shared_ptr<WindowScene>& scene = nullptr);
    // A window with `frame`, in no scene.
    static std::shared_ptr<Window> create(const graphics::Rect& frame);

    // The controller whose view fills the window, or null.
    const std::shared_ptr<ViewController>& rootViewController() const { return m_rootViewController; }
    // The new root's view replaces the old one's, sized to the window.
    void setRootViewController(std::shared_ptr<ViewController> controller);

    // The scene showing the window, or null (not retained).
    std::shared_ptr<WindowScene> windowScene() const { return m_windowScene.lock(); }
    // Moves the window to another scene; none detaches it.
    void setWindowScene(const std::shared_ptr<WindowScene>& scene);

    // Whether the application's key window is this one.
    bool isKeyWindow() const;
    // Makes this the application's key window, without showing it.
    void makeKey();
    // Shows the window and makes it key.
    void makeKeyAndVisible();
    // Windows of a higher level lie above lower ones; 0 by default.
    double windowLevel() const { return m_windowLevel; }
    // Changes the window's place among the others.
    void setWindowLevel(double level) { m_windowLevel = level; }

    // The insets of the display's bars and corners, which views inside meet
    // as their safe area.
    graphics::EdgeInsets windowSafeAreaInsets() const { return m_safeAreaInsets; }
    // Lays the window out again, so views inside meet the new safe area.
    void setWindowSafeAreaInsets(const graphics::EdgeInsets& insets);

    void layoutSubviews() override;

protected:
    Window() = default;

private:
    std::shared_ptr<ViewController> m_rootViewController;
    std::weak_ptr<WindowScene> m_windowScene;
    double m_windowLevel = 0;
    graphics::EdgeInsets m_safeAreaInsets{47, 0, 34, 0};
};

} // namespace ui
