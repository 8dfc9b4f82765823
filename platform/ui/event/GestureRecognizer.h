#pragma once

#include "platform/graphics/Point.h"
#include "platform/ui/event/GestureRecognizerDelegate.h"
#include "platform/ui/runtime/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class View;

// Turns touches on a view into a gesture and tells its targets. There is no
// touch screen here: the host (or a test) feeds a gesture's course with
// begin/change/end, or recognize() for a discrete gesture; the recognizer
// asks its delegate before it begins and calls each target's action
// (a selector, given the recognizer) or action block on every change of state.
//
//     auto tap = TapGestureRecognizer::create();
//     tap->addAction([](GestureRecognizer& g) { ... g.location(label.get()) ... });
//     label->addGestureRecognizer(tap);
//     tap->recognize({12, 8}); // a tap at (12, 8) in the label
class PLATFORM_API GestureRecognizer : public Object {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };

    static std::shared_ptr<GestureRecognizer> create();
    void addTarget(const std::shared_ptr<Object>& target, std::string action);
    void removeTarget(const Object* target);
    void addAction(std::function<void(GestureRecognizer&)> action);

    State state() const { return m_state; }
    std::shared_ptr<View> view() const { return m_view.lock(); }
    std::shared_ptr<GestureRecognizerDelegate> delegate() const { return m_delegate.lock(); }
    void setDelegate(const std::shared_ptr<GestureRecognizerDelegate>& delegate) { m_delegate = delegate; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Where the gesture is, in the given view's bounds space (none: the window's).
    graphics::Point location(const View* in) const;

    // Feeding the gesture; points are in the recognizer's view. begin() and
    // recognize() return false when the recognizer is disabled, detached or
    // its delegate refuses.
    bool begin(graphics::Point location);
    void change(graphics::Point location);
    void end(graphics::Point location);
    void cancel();
    bool recognize(graphics::Point location);

protected:
    GestureRecognizer() = default;
    // Whether the gesture may begin: the delegate's answer when there is one.
    virtual bool shouldBegin();

private:
    friend class View;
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
