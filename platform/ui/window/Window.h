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
    static std::shared_ptr<Window> create(const graphics::Rect& frame);

    const std::shared_ptr<ViewController>& rootViewController() const { return m_rootViewController; }
    // The new root's view replaces the old one's, sized to the window.
    void setRootViewController(std::shared_ptr<ViewController> controller);

    std::shared_ptr<WindowScene> windowScene() const { return m_windowScene.lock(); }
    // Moves the window to another scene; none detaches it.
    void setWindowScene(const std::shared_ptr<WindowScene>& scene);

    bool isKeyWindow() const;
    void makeKey();
    void makeKeyAndVisible();
    double windowLevel() const { return m_windowLevel; }
    void setWindowLevel(double level) { m_windowLevel = level; }

    // The insets of the display's bars and corners, which views inside meet
    // as their safe area.
    graphics::EdgeInsets windowSafeAreaInsets() const { return m_safeAreaInsets; }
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
