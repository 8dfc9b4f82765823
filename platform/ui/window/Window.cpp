/*
 * Builds windows and keeps three links in step: the root view controller's view as the bottom
 * subview filling the window, membership in a scene's window list, and key status held by the
 * application. Appearance callbacks wrap the root view's insertion and removal only while the
 * window is not hidden. A display presenter is created on the first makeKeyAndVisible with a
 * display connected, and is dropped when the window leaves its scene.
 */
#include "platform/ui/window/Window.h"

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/display/Display.h"
#include "platform/ui/display/WindowPresenter.h"
#include "platform/ui/system/Screen.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/WindowScene.h"

namespace ui {

Window::~Window() = default;

std::shared_ptr<Window> Window::create(const std::shared_ptr<WindowScene>& scene) {
    auto window = create(Screen::main().bounds());
    window->setWindowScene(scene);
    return window;
}

std::shared_ptr<Window> Window::create(const graphics::Rect& frame) {
    auto window = adopt(new Window);
    window->setFrame(frame);
    return window;
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    if (controller == m_rootViewController)
        return;
    auto previous = std::move(m_rootViewController);
    m_rootViewController = std::move(controller);
    const bool shown = !isHidden();
    // The old view is taken out only if it is loaded and is still a direct subview here; one
    // already moved elsewhere is left alone.
    if (previous && previous->isViewLoaded() && previous->view()->superview().get() == this) {
        if (shown)
            previous->beginAppearanceTransition(false, false);
        previous->view()->removeFromSuperview();
        if (shown)
            previous->endAppearanceTransition();
    }
    if (!m_rootViewController)
        return;
    const std::shared_ptr<View>& content = m_rootViewController->view();
    content->setFrame(bounds());
    content->setAutoresizingMask(AutoresizingMask::flexibleWidth | AutoresizingMask::flexibleHeight);
    if (shown)
        m_rootViewController->beginAppearanceTransition(true, false);
    // Index 0 puts the content beneath any other subviews of the window.
    insertSubview(content, 0);
    if (shown)
        m_rootViewController->endAppearanceTransition();
}

void Window::setWindowScene(const std::shared_ptr<WindowScene>& scene) {
    auto previous = windowScene();
    if (previous == scene)
        return;
    if (previous) {
        // The scene's list holds weak references, so this step also drops entries whose windows
        // have gone.
        std::erase_if(previous->m_windows, [this](const std::weak_ptr<Window>& entry) {
            auto window = entry.lock();
            return !window || window.get() == this;
        });
    }
    m_windowScene = scene;
    if (!scene)
        closeOnDisplay();
    // shared_from_this needs the window to be held by a shared_ptr already.
    if (scene)
        scene->m_windows.push_back(std::static_pointer_cast<Window>(shared_from_this()));
}

bool Window::isKeyWindow() const {
    return Application::shared().keyWindow().get() == this;
}

void Window::makeKey() {
    Application::shared().setKeyWindow(std::static_pointer_cast<Window>(shared_from_this()));
}

void Window::makeKeyAndVisible() {
    setHidden(false);
    makeKey();
    if (!Display::isConnected())
        return;
    // The presenter is created once and then reused; if creation yields null, the window stays off
    // the display.
    if (!m_presenter)
        m_presenter = WindowPresenter::create(*this);
    if (m_presenter)
        m_presenter->present();
}

void Window::closeOnDisplay() {
    m_presenter.reset();
}

void Window::setWindowSafeAreaInsets(const graphics::EdgeInsets& insets) {
    m_safeAreaInsets = insets;
    setNeedsLayout();
}

void Window::layoutSubviews() {
    View::layoutSubviews();
    // Fits the root view to the bounds on each layout, but only while it is still this window's
    // direct subview.
    if (m_rootViewController && m_rootViewController->isViewLoaded() &&
        m_rootViewController->view()->superview().get() == this)
        m_rootViewController->view()->setFrame(bounds());
}

} // namespace ui
