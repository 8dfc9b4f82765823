/*
 * Holds one touch event's phase, its weak window and view, and its points in window space.
 * location and previousLocation convert those points on request into a view's bounds space.
 */
#include "platform/ui/event/Touch.h"

#include "platform/ui/window/Window.h"

#include <cmath>

namespace ui {

Touch::Touch(Phase phase, std::weak_ptr<Window> window, std::weak_ptr<View> view, graphics::Point location,
             graphics::Point previousLocation, double timestamp)
    : m_phase(phase)
    , m_window(std::move(window))
    , m_view(std::move(view))
    , m_location(location)
    , m_previousLocation(previousLocation)
    , m_timestamp(timestamp) {}

// A null view, or a window already gone, returns the window point unchanged.
graphics::Point Touch::inView(graphics::Point windowPoint, const View* in) const {
    auto host = window();
    if (!in || !host)
        return windowPoint;
    return in->convertFrom(windowPoint, host.get());
}

bool Touch::isWithinTapSlop(graphics::Point start, graphics::Point end) {
    constexpr double tapSlop = 10;
    // The test is inclusive: a move of (6, 8) is exactly 10 points and still counts as a tap.
    return std::hypot(end.x - start.x, end.y - start.y) <= tapSlop;
}

graphics::Point Touch::location(const View* in) const {
    return inView(m_location, in);
}

graphics::Point Touch::previousLocation(const View* in) const {
    return inView(m_previousLocation, in);
}

} // namespace ui
