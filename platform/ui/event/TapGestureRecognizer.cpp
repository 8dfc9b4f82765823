/*
 * Counts taps in m_taps. Each touch that lifts within slop of where it went down, and inside the
 * view, adds one; reaching numberOfTapsRequired recognizes at the lift point and resets the count.
 * A new touch that starts too long after, or too far from, the last tap restarts the count.
 */
#include "platform/ui/event/TapGestureRecognizer.h"

#include "platform/ui/event/Touch.h"
#include "platform/ui/view/View.h"

#include <cmath>

namespace ui {

namespace {

// How far apart in time and place the taps of a double tap may be.
constexpr double multipleTapInterval = 0.35;
constexpr double multipleTapDistance = 45;

double distance(graphics::Point a, graphics::Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

std::shared_ptr<TapGestureRecognizer> TapGestureRecognizer::create() {
    return std::shared_ptr<TapGestureRecognizer>(new TapGestureRecognizer);
}

void TapGestureRecognizer::touchBegan(const Touch& touch) {
    m_start = touch.location(nullptr);
    // This compares the new touch's start with the previous tap's lift. With two taps required, a
    // second touch 0.2 s later and 30 points away continues the run; one 0.5 s later starts over.
    if (m_taps > 0 && (touch.timestamp() - m_lastTapTime > multipleTapInterval ||
                       distance(m_start, m_lastTap) > multipleTapDistance))
        m_taps = 0;
}

void TapGestureRecognizer::touchEnded(const Touch& touch) {
    auto host = view();
    const graphics::Point end = touch.location(nullptr);
    // A touch that slipped, or lifted outside the view, breaks the run.
    if (!host || !Touch::isWithinTapSlop(m_start, end) || !host->pointInside(touch.location(host.get()))) {
        m_taps = 0;
        return;
    }
    ++m_taps;
    m_lastTap = end;
    m_lastTapTime = touch.timestamp();
    if (m_taps < numberOfTapsRequired)
        return;
    m_taps = 0;
    recognize(touch.location(host.get()));
}

void TapGestureRecognizer::touchCancelled(const Touch&) {
    m_taps = 0;
}

} // namespace ui
