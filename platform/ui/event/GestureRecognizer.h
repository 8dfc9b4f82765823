#pragma once

#include "platform/graphics/Point.h"
#include "platform/ui/event/GestureRecognizerDelegate.h"
#include "platform/ui/runtime/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class Touch;
class View;

// Turns touches on a view into a gesture and tells its targets. A window's
// touches (Window::sendTouch) reach the recognizers of the touched view and
// its ancestors, which turn them into their gesture; a host or a test may
// also feed a gesture's course with begin/change/end, or recognize() for a
// discrete gesture. The recognizer asks its delegate before it begins and
// calls each target's action (a selector, given the recognizer) or action
// block on every change of state.
//
//     auto tap = TapGestureRecognizer::create();
//     tap->addAction([](GestureRecognizer& g) { ... g.location(label.get()) ... });
//     label->addGestureRecognizer(tap);
//     tap->recognize({12, 8}); // a tap at (12, 8) in the label
class PLATFORM_API GestureRecognizer : public Object {
public:
    // Continuous gestures go began, changed, then ended or cancelled; a discrete one goes straight to ended,
    // or fails.
    enum class State { possible, began, changed, ended, cancelled, failed };

    // A recognizer with no targets, attached to no view.
    static std::shared_ptr<GestureRecognizer> create();
    // On each change of state `action` is sent to `target` with the recognizer; the target is not retained.
    void addTarget(const std::shared_ptr<Object>& target, std::string action);
    // Drops every action of `target`.
    void removeTarget(const Object* target);
    // Runs `action` on each change of state, after the targets.
    void addAction(std::function<void(GestureRecognizer&)> action);

    // Possible until the gesture begins or fails.
    State state() const { return m_state; }
    // The view it is attached to, or null.
    std::shared_ptr<View> view() const { return m_view.lock(); }
    // The delegate, or null once it has gone.
    std::shared_ptr<GestureRecognizerDelegate> delegate() const { return m_delegate.lock(); }
    // Not retained: the caller keeps the delegate alive.
    void setDelegate(const std::shared_ptr<GestureRecognizerDelegate>& delegate) { m_delegate = delegate; }
    // On by default.
    bool isEnabled() const { return m_enabled; }
    // Disabling cancels a gesture in progress.
    void setEnabled(bool enabled);
    // Where the gesture is, in the given view's bounds space (none: the window's).
    graphics::Point location(const View* in) const;

    // Feeding the gesture; points are in the recognizer's view. begin() and
    // recognize() return false when the recognizer is disabled, detached or
    // its delegate refuses.
    bool begin(graphics::Point location);
    // Moves a begun gesture; ignored unless it has begun.
    void change(graphics::Point location);
    // Ends a begun gesture; ignored unless it has begun.
    void end(graphics::Point location);
    // Cancels a gesture in progress; otherwise does nothing.
    void cancel();
    // A whole discrete gesture at `location` at once: ended, or failed when refused.
    bool recognize(graphics::Point location);
    // Whether a window's touch on a control inside the view is left to the
    // control (taps are; the edge swipe is not).
    virtual bool yieldsToControls() const { return true; }

protected:
    GestureRecognizer() = default;

    // A window's touch began on the recognizer's view or a view inside it.
    // Subclasses turn the touch's course into begin/change/end or
    // recognize(); the base ignores touches.
    virtual void touchBegan(const Touch&) {}
    // The touch moved.
    virtual void touchMoved(const Touch&) {}
    // The touch lifted.
    virtual void touchEnded(const Touch&) {}
    // The touch was taken away: another recognizer has it, or the window went.
    virtual void touchCancelled(const Touch&) {}

    // Whether the gesture may begin: the delegate's answer when there is one.
    virtual bool shouldBegin();

private:
    friend class View;
    friend class Window;
    // Back to possible before a new touch, without telling anyone.
    void reset() { m_state = State::possible; }
    // Whether the current touch has become the gesture.
    bool hasRecognized() const {
        return m_state == State::began || m_state == State::changed || m_state == State::ended;
    }
    void attach(const std::shared_ptr<View>& view) { m_view = view; }
    void setState(State state);

    struct Target {
        std::weak_ptr<Object> object;
        std::string action;
    };
    State m_state = State::possible;
    std::weak_ptr<View> m_view;
    std::weak_ptr<GestureRecognizerDelegate> m_delegate;
    bool m_enabled = true;
    graphics::Point m_location;
    std::vector<Target> m_targets;
    std::vector<std::function<void(GestureRecognizer&)>> m_actions;
};

} // namespace ui
