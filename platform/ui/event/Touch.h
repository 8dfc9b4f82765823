#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Point.h"

#include <memory>

namespace ui {

class View;
class Window;

// One finger on the screen: on a desktop, the pointer while its button is
// held. The view it landed on stays its view until it lifts, wherever it moves.
//
//     void touchesEnded(const Touch& touch) override {
//         if (pointInside(touch.location(this))) ...
//     }
class PLATFORM_API Touch {
public:
    // Where the touch is in its course.
    enum class Phase { began, moved, ended, cancelled };
    // Whether a finger that went down at `start` and is now at `end` may
    // still be tapping: it has wandered no more than a few points.
    static bool isWithinTapSlop(graphics::Point start, graphics::Point end);

    // A touch on `view` of `window`, at `location` in the window's space.
    Touch(Phase phase, std::weak_ptr<Window> window, std::weak_ptr<View> view, graphics::Point location,
          graphics::Point previousLocation, double timestamp);

    // The phase of the event being delivered.
    Phase phase() const { return m_phase; }
    // The view hit when the touch began, or null once it has gone.
    std::shared_ptr<View> view() const { return m_view.lock(); }
    // The window the touch is in, or null once it has gone.
    std::shared_ptr<Window> window() const { return m_window.lock(); }
    // Where the touch is, in the bounds space of `in` (null: the window's).
    graphics::Point location(const View* in) const;
    // Where it was at the event before this one, in the same space.
    graphics::Point previousLocation(const View* in) const;
    // Seconds on the media clock when the event happened.
    double timestamp() const { return m_timestamp; }

private:
    graphics::Point inView(graphics::Point windowPoint, const View* in) const;

    Phase m_phase;
    std::weak_ptr<Window> m_window;
    std::weak_ptr<View> m_view;
    graphics::Point m_location;
    graphics::Point m_previousLocation;
    double m_timestamp;
};

} // namespace ui
