/*
 * Joins a Window to a top-level window of the display engine: the presenter is the engine's
 * WindowClient, so the engine calls back here to draw frames, to ask whether anything animates,
 * and to hand over pointer, scroll, key, focus, move and close events, which go on to the Window.
 * Requests for frames are merged through m_framePending: setNeedsDisplay asks the engine once, and
 * drawFrame clears the flag before it draws. After each frame, the native views in the window's
 * visible view tree lend their toolkit widgets. The presenter places those widgets over the drawn
 * content and gives each back when its view leaves the tree or the presenter goes.
 */
#include "platform/ui/display/WindowPresenter.h"

#include "platform/foundation/files/Bundle.h"
#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/ui/animation/MediaClock.h"
#include "platform/ui/display/DisplayConnection.h"
#include "platform/ui/event/KeyInput.h"
#include "platform/ui/view/NativeViewSource.h"
#include "platform/ui/window/Application.h"
#include "platform/ui/window/Window.h"
#include "platform/ui/window/WindowScene.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace ui {

namespace {

// The name a desktop shows for the application: the bundle's display name,
// else its name, else the program's.
std::string applicationDisplayName() {
    // The display name is tried before the name, and an empty value counts as missing, so an empty
    // display name falls through to the name.
    if (auto bundle = foundation::Bundle::main()) {
        for (const char* key : {"CFBundleDisplayName", "CFBundleName"}) {
            auto value = bundle->infoValue(key);
            if (const std::string* text = value ? value->as<std::string>() : nullptr; text && !text->empty())
                return *text;
        }
    }
    // glibc's name of the running program, without its directory.
    return program_invocation_short_name;
}

// Depth first over the whole tree, stopping at the first layer that animates; the mask is walked
// as well.
bool animates(const Layer& layer, double time) {
    if (layer.isAnimating(time))
        return true;
    for (const auto& sublayer : layer.sublayers()) {
        if (animates(*sublayer, time))
            return true;
    }
    return layer.mask() && animates(*layer.mask(), time);
}

Touch::Phase touchPhase(engine::PointerPhase phase) {
    switch (phase) {
    case engine::PointerPhase::pressed:
        return Touch::Phase::began;
    case engine::PointerPhase::moved:
        return Touch::Phase::moved;
    case engine::PointerPhase::released:
        return Touch::Phase::ended;
    case engine::PointerPhase::cancelled:
        return Touch::Phase::cancelled;
    }
    // Reached only for a value outside the enum, which is then treated as a cancelled touch.
    return Touch::Phase::cancelled;
}

} // namespace

std::unique_ptr<WindowPresenter> WindowPresenter::create(Window& window) {
    // Without an engine there is no presenter, so the constructor can rely on engine() being
    // non-null.
    if (!DisplayConnection::engine())
        return nullptr;
    return std::unique_ptr<WindowPresenter>(new WindowPresenter(window));
}

WindowPresenter::WindowPresenter(Window& window)
    : m_window(window)
    , m_displayWindow(DisplayConnection::engine()->createWindow(*this)) {
    // Points are rounded to the nearest whole point, halves away from zero: a width of 320.5
    // becomes 321.
    const graphics::Size size = window.bounds().size;
    m_displayWindow->setContentSize(static_cast<int>(std::lround(size.width)),
                                    static_cast<int>(std::lround(size.height)));
    // The style is set here because the display window reads it only before present().
    m_displayWindow->setStyle(window.windowStyle());
    // Registered so that the connection can tell this presenter of layer changes; the destructor
    // removes it again.
    DisplayConnection::add(*this);
    // A window that already has a first responder when it is shown needs the input method from the
    // start.
    if (window.firstResponder())
        m_displayWindow->setTextInputActive(true);
}

WindowPresenter::~WindowPresenter() {
    // Widgets are handed back while m_displayWindow still exists; the display window itself closes
    // later, when the members are destroyed.
    for (const LentWidget& lent : m_lentWidgets)
        giveBack(lent);
    DisplayConnection::remove(*this);
}

namespace {

void collectNativeViews(const std::shared_ptr<View>& view, std::vector<std::shared_ptr<View>>& found) {
    // A hidden view's whole subtree is skipped, so its native views count as having left and their
    // widgets are given back.
    if (view->isHidden())
        return;
    if (dynamic_cast<NativeViewSource*>(view.get()))
        found.push_back(view);
    for (const auto& subview : view->subviews())
        collectNativeViews(subview, found);
}

} // namespace

void WindowPresenter::giveBack(const LentWidget& lent) {
    // The widget leaves the display window first; the owner is told only if it is still alive.
    m_displayWindow->removeWidget(lent.widget);
    if (auto owner = lent.owner.lock())
        dynamic_cast<NativeViewSource&>(*owner).takeNativeWidgetBack();
}

void WindowPresenter::placeNativeViews() {
    std::vector<std::shared_ptr<View>> views;
    collectNativeViews(std::static_pointer_cast<View>(m_window.shared_from_this()), views);
    // Keeps an entry only while its owner is alive and still among the visible native views; every
    // other entry is given back and dropped.
    std::erase_if(m_lentWidgets, [&](const LentWidget& lent) {
        auto owner = lent.owner.lock();
        if (owner && std::ranges::find(views, owner) != views.end())
            return false;
        giveBack(lent);
        return true;
    });
    for (const auto& view : views) {
        auto lent = std::ranges::find_if(m_lentWidgets,
                                         [&](const LentWidget& entry) { return entry.owner.lock() == view; });
        if (lent == m_lentWidgets.end()) {
            // A view that lends nothing gets no entry, so it is asked again after the next frame.
            void* widget = dynamic_cast<NativeViewSource&>(*view).lendNativeWidget();
            if (!widget)
                continue;
            lent = m_lentWidgets.insert(m_lentWidgets.end(), {view, widget});
        }
        // Converting to no view gives window coordinates; each edge and size is then rounded to
        // whole points.
        const graphics::Rect frame = view->convert(view->bounds(), nullptr);
        m_displayWindow->placeWidget(lent->widget, static_cast<int>(std::lround(frame.minX())),
                                     static_cast<int>(std::lround(frame.minY())),
                                     static_cast<int>(std::lround(frame.width())),
                                     static_cast<int>(std::lround(frame.height())));
    }
}

void WindowPresenter::present() {
    auto scene = m_window.windowScene();
    m_displayWindow->setTitle(scene && !scene->title().empty() ? scene->title() : applicationDisplayName());
    m_displayWindow->present();
    // Asks for the first frame once the window is on screen.
    setNeedsDisplay();
}

void WindowPresenter::setNeedsDisplay() {
    if (m_framePending)
        return;
    m_framePending = true;
    m_displayWindow->setNeedsDisplay();
}

engine::FramePixels WindowPresenter::drawFrame(int scale) {
    // The flag is cleared before drawing, so a change that the drawing does not cover can ask for
    // a new frame.
    m_framePending = false;
    DisplayConnection::DrawingScope drawing;
    const FrameRenderer::Frame frame = m_frames.draw(*m_window.layer(), scale, MediaClock::now());
    // Runs after the draw, so that the layout done while drawing decides where the widgets go.
    placeNativeViews();
    // With no pixels the engine gets an empty FramePixels, which is nothing to show.
    if (!frame.pixels)
        return {};
    const graphics::PixelBuffer& pixels = *frame.pixels;
    engine::FramePixels shown{pixels.bytes().data(), pixels.width(), pixels.height(), pixels.stride(), {}};
    // The casts truncate toward zero: an area at x 10.7 with width 5.9 becomes x 10, width 5.
    for (const graphics::Rect& area : frame.redrawn)
        shown.changed.push_back({static_cast<int>(area.minX()), static_cast<int>(area.minY()),
                                 static_cast<int>(area.width()), static_cast<int>(area.height())});
    return shown;
}

bool WindowPresenter::isAnimating() {
    return animates(*m_window.layer(), MediaClock::now());
}

void WindowPresenter::pointer(engine::PointerPhase phase, double x, double y) {
    // Holds a reference so that the window outlives the dispatch, even when a handler drops the
    // last other reference.
    auto protector = m_window.shared_from_this();
    m_window.sendTouch(touchPhase(phase), {x, y});
}

void WindowPresenter::scroll(double x, double y, double dx, double dy) {
    auto protector = m_window.shared_from_this();
    m_window.sendScroll({x, y}, {dx, dy});
}

void WindowPresenter::setTextInputActive(bool active) {
    m_displayWindow->setTextInputActive(active);
}

void WindowPresenter::keyText(const std::string& text) {
    auto protector = m_window.shared_from_this();
    m_window.sendText(text);
}

bool WindowPresenter::keyCommand(KeyCommand command) {
    auto protector = m_window.shared_from_this();
    return m_window.sendKeyCommand(command);
}

std::string WindowPresenter::selectedText() {
    auto responder = m_window.firstResponder();
    auto* input = dynamic_cast<KeyInput*>(responder.get());
    // Empty when there is no first responder or it takes no typed text.
    return input ? input->selectedText() : std::string{};
}

void WindowPresenter::focusChanged(bool focused) {
    // Losing the focus changes nothing here; gaining it makes the window key.
    if (focused)
        m_window.makeKey();
}

// A press the window itself would take: no view inside takes touches there.
bool WindowPresenter::isBackground(double x, double y) {
    // The hit test returns the window itself only when no view inside it takes the point.
    return m_window.hitTest({x, y}).get() == &m_window;
}

void WindowPresenter::moved(ScreenPosition position) {
    auto protector = m_window.shared_from_this();
    // Stored in the style so that a later read of the window's style carries the place where the
    // user left the window.
    m_window.m_windowStyle.position = position;
    if (m_window.m_moveHandler)
        m_window.m_moveHandler();
}

// As when the system takes a scene away: it is no longer attached, the
// application lets it go, and its windows go with it.
void WindowPresenter::closeRequested() {
    auto window = std::static_pointer_cast<Window>(m_window.shared_from_this());
    // A touch in progress is cancelled first, so that recognizers and views do not wait for a
    // release that will never come.
    if (m_window.m_touch)
        m_window.sendTouch(Touch::Phase::cancelled, {});
    if (auto scene = window->windowScene()) {
        scene->setActivationState(WindowScene::ActivationState::unattached);
        Application::shared().disconnect(scene);
    }
    // The engine is inside its own window's signal: the window is destroyed
    // once that has returned.
    std::weak_ptr<Window> weak = window;
    // The weak reference lets the deferred close do nothing if the window has already gone by
    // then.
    foundation::DispatchQueue::main().async([weak] {
        if (auto gone = weak.lock())
            gone->closeOnDisplay();
    });
}

} // namespace ui
