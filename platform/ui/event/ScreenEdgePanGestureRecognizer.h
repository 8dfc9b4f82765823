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

protected:
    // For subclasses; callers use create().
    explicit ScreenEdgePanGestureRecognizer(Edge edge)
        : m_edge(edge) {}

private:
    Edge m_edge;
};

} // namespace ui
