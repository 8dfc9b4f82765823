#pragma once

#include "platform/ui/display/DisplayEngine.h"
#include "platform/ui/layer/FrameRenderer.h"

#include <memory>
#include <vector>

namespace ui {

class View;
class Window;

// Shows one Window in a top-level window of the display engine: draws its
// layer tree at the media clock's time, whenever it changed or animates,
// again only where it changed, and turns the pointer into the window's
// touches. The window owns its presenter.
class WindowPresenter final : public engine::WindowClient {
public:
    // None when the process is not connected to a display.
    static std::unique_ptr<WindowPresenter> create(Window& window);
    ~WindowPresenter() override;

    // Shows the window, raised, with the keyboard focus.
    void present();
    // Something the window shows changed: one frame at the next tick.
    void setNeedsDisplay();
    // A text view became first responder, or none is any more.
    void setTextInputActive(bool active);

    engine::FramePixels drawFrame(int scale) override;
    bool isAnimating() override;
    void pointer(engine::PointerPhase phase, double x, double y) override;
    void scroll(double x, double y, double dx, double dy) override;
    void keyText(const std::string& text) override;
    bool keyCommand(KeyCommand command) override;
    std::string selectedText() override;
    void focusChanged(bool focused) override;
    void closeRequested() override;
    bool isBackground(double x, double y) override;
    void moved(ScreenPosition position) override;

private:
    explicit WindowPresenter(Window& window);

    // A widget a view of the window lent it.
    struct LentWidget {
        std::weak_ptr<View> owner;
        void* widget;
    };
    // Puts the widgets of the window's native views where their views are,
    // and gives back those whose views have left the window or gone.
    void placeNativeViews();
    void giveBack(const LentWidget& lent);

    Window& m_window;
    std::unique_ptr<engine::DisplayWindow> m_displayWindow;
    FrameRenderer m_frames;
    std::vector<LentWidget> m_lentWidgets;
    bool m_framePending = false;
};

} // namespace ui
