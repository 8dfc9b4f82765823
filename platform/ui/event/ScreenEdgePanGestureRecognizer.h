#pragma once

#include "platform/ui/event/GestureRecognizer.h"

namespace ui {

// A pan that starts at an edge of the screen (the swipe back of a navigation stack).
class PLATFORM_API ScreenEdgePanGestureRecognizer : public GestureRecognizer {
public:
    enum class Edge { top, left, bottom, right };
    static std::shared_ptr<ScreenEdgePanGestureRecognizer> create(Edge edge = Edge::left);
    Edge edge() const { return m_edge; }

protected:
    explicit ScreenEdgePanGestureRecognizer(Edge edge)
        : m_edge(edge) {}

private:
    Edge m_edge;
};

} // namespace ui
