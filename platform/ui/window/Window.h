#pragma once

#include "platform/ui/display/WindowStyle.h"
#include "platform/ui/event/KeyCommand.h"
#include "platform/ui/event/Touch.h"
#include "platform/ui/view/View.h"

#include <functional>
#include <optional>
#include <vector>

namespace ui {

class ViewController;
class WindowPresenter;
class WindowScene;

// The root of a view tree on screen. Its root view controller's view fills
// it; it belongs to a window scene, and one window of the application is the
// key window (the one that takes keyboard and other non-touch events).
//
//     auto window = Window::create(scene);
//     window->setRootViewController(NavigationController::create(home));
//     window->makeKeyAndVisible();
//
// In a process connected to a display (Display::connect), a window made key
// and visible shows as a top-level window of its size, drawn whenever what
// it shows changes, with the pointer's touches and the wheel's scrolling sent
// to it; leaving its scene or going away closes it. Otherwise windows are
// only drawn into images.
class PLATFORM_API Window : public View {
public:
    ~Window() override;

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

    // Delivers one step of a touch at `location`, in the window's space. A
    // touch that begins goes to the view hit there (hitTest: hidden,
    // transparent and non-interactive views and what lies outside its
    // superview's bounds are passed over); that view and the gesture
    // recognizers of it and its ancestors then follow the touch until it
    // ends. Once a recognizer has recognized its gesture, the view's touch is
    // cancelled. A touch that begins while another is down cancels that one.
    void sendTouch(Touch::Phase phase, graphics::Point location);
    // Scrolls the innermost scroll view under `location` that allows
    // scrolling by `delta` points, within its content and insets; returns
    // whether one moved.
    bool sendScroll(graphics::Point location, graphics::Size delta);

    // The view taking typed text (a text field or text view being edited), or null.
    std::shared_ptr<View> firstResponder() const { return m_firstResponder.lock(); }
    // Called by a text view as it starts taking typed text: the one before
    // resigns; when none was, the keyboard "shows" (keyboard will and did
    // show notifications, with a keyboard of no height at the bottom edge).
    void textInputDidBegin(const std::shared_ptr<View>& responder);
    // Called by a text view as it stops: the keyboard "hides" (will and did
    // hide notifications).
    void textInputDidEnd(const View& responder);
    // Text the keyboard or its input method committed, for the first responder.
    void sendText(const std::string& text);
    // A key that types nothing, for the first responder. Tab and Shift-Tab
    // that it has no use for move to the next or previous text view of the
    // window. Returns whether anything took the command.
    bool sendKeyCommand(KeyCommand command);

    // Whether the window is shown on the display now.
    bool isOnDisplay() const { return m_presenter != nullptr; }
    // How the window shows on a desktop display: decorations, stacking,
    // moving by its background, its place. Read when it is shown; its
    // position follows the window's moves on the display.
    const WindowStyle& windowStyle() const { return m_windowStyle; }
    // Takes effect the next time the window is shown.
    void setWindowStyle(WindowStyle style) { m_windowStyle = std::move(style); }
    // Called on the main thread once the window, moved on the display by the
    // user or the window manager, rests at its new place (windowStyle().position).
    void setMoveHandler(std::function<void()> handler) { m_moveHandler = std::move(handler); }

protected:
    Window() = default;

private:
    friend class WindowPresenter;
    // The touch being followed: the view it began on, the recognizers that
    // watch it, and where it was last.
    struct TouchSequence {
        std::weak_ptr<View> view;
        std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
        graphics::Point location;
        bool viewCancelled = false;
    };

    void deliver(TouchSequence& sequence, const Touch& touch);
    void closeOnDisplay();

    void postKeyboardNotifications(bool showing);
    bool moveFirstResponder(bool forward);

    std::unique_ptr<WindowPresenter> m_presenter;
    std::weak_ptr<View> m_firstResponder;
    std::unique_ptr<TouchSequence> m_touch;
    std::shared_ptr<ViewController> m_rootViewController;
    std::weak_ptr<WindowScene> m_windowScene;
    double m_windowLevel = 0;
    WindowStyle m_windowStyle;
    std::function<void()> m_moveHandler;
    graphics::EdgeInsets m_safeAreaInsets{47, 0, 34, 0};
};

} // namespace ui
