#pragma once

#include "platform/ui/event/GestureRecognizer.h"

namespace ui {

// A pan that starts at an edge of the screen (the swipe back of a navigation stack).
class PLATFORM_API ScreenEdgePanGestureRecognizer : public GestureRecognizer {
public:
    // The screen edge a swipe must start from.
    enum class Edge { top, left, bottom, right };
    // A recognizer of swipes from `edge`, left by default (the back swipe).
    static std::shared_ptr<ScreenEdgePanGestureRecognizer> create(Edge edge = Edge::left);
    // Fixed at creation.
    Edge edge() const { return m_edge; }
    // A swipe from the edge wins over the control under it.
    bool yieldsToControls() const override { return false; }

protected:
    // For subclasses; callers use create().
    explicit ScreenEdgePanGestureRecognizer(Edge edge)
        : m_edge(edge) {}

    // A touch that goes down near the edge and moves away from it begins
    // the gesture; it follows the touch until it lifts.
    void touchBegan(const Touch& touch) override;
    // Begins the gesture once the touch has moved far enough from the edge, then follows it.
    void touchMoved(const Touch& touch) override;
    // Ends a gesture in progress where the touch lifted.
    void touchEnded(const Touch& touch) override;
    // Cancels a gesture in progress.
    void touchCancelled(const Touch& touch) override;

private:
    // Distance from the edge, and the distance moved away from it.
    double fromEdge(graphics::Point point) const;

    Edge m_edge;
    bool m_fromEdge = false;
    double m_startDistance = 0;
};

} // namespace ui
