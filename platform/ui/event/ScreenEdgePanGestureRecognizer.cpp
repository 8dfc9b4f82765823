/*
 * Recognizes a pan that starts within edgeWidth points of one edge of the view's bounds.
 * touchBegan measures the inward distance and arms the recognizer; touchMoved begins the gesture
 * once the touch is more than hysteresis points further in than where it started, then passes each
 * later location to change. Lifting or cancelling disarms it.
 */
#include "platform/ui/event/ScreenEdgePanGestureRecognizer.h"

#include "platform/ui/event/Touch.h"
#include "platform/ui/view/View.h"

namespace ui {

namespace {

// A swipe must start this close to the edge, and move this far from where
// it started before it counts, so a tap near the edge stays a tap.
constexpr double edgeWidth = 20;
constexpr double hysteresis = 10;

} // namespace

std::shared_ptr<ScreenEdgePanGestureRecognizer> ScreenEdgePanGestureRecognizer::create(Edge edge) {
    return std::shared_ptr<ScreenEdgePanGestureRecognizer>(new ScreenEdgePanGestureRecognizer(edge));
}

// Inward distance from the chosen edge, negative outside the bounds. For the left edge with minX
// 0, a point at x 12 gives 12.
double ScreenEdgePanGestureRecognizer::fromEdge(graphics::Point point) const {
    auto host = view();
    if (!host)
        return 0;
    const graphics::Rect area = host->bounds();
    switch (m_edge) {
    case Edge::top:
        return point.y - area.minY();
    case Edge::left:
        return point.x - area.minX();
    case Edge::bottom:
        return area.maxY() - point.y;
    case Edge::right:
        return area.maxX() - point.x;
    }
    return 0;
}

void ScreenEdgePanGestureRecognizer::touchBegan(const Touch& touch) {
    auto host = view();
    if (!host)
        return;
    m_startDistance = fromEdge(touch.location(host.get()));
    // With edgeWidth 20, a touch at 12 arms; one at -3 or 25 does not.
    m_fromEdge = m_startDistance >= 0 && m_startDistance <= edgeWidth;
}

void ScreenEdgePanGestureRecognizer::touchMoved(const Touch& touch) {
    auto host = view();
    if (!host || !m_fromEdge)
        return;
    const graphics::Point location = touch.location(host.get());
    if (state() == State::began || state() == State::changed) {
        change(location);
        return;
    }
    // From 12, a move to x 23 gives 11, more than 10, and begins; if begin refuses, the touch is
    // ignored until it lifts.
    if (fromEdge(location) - m_startDistance > hysteresis && !begin(location))
        m_fromEdge = false;
}

void ScreenEdgePanGestureRecognizer::touchEnded(const Touch& touch) {
    // Disarmed so the next touch must start near the edge again.
    m_fromEdge = false;
    if (auto host = view())
        end(touch.location(host.get()));
}

void ScreenEdgePanGestureRecognizer::touchCancelled(const Touch&) {
    m_fromEdge = false;
    cancel();
}

} // namespace ui
