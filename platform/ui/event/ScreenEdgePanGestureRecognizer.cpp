#include "platform/ui/event/ScreenEdgePanGestureRecognizer.h"

namespace ui {

std::shared_ptr<ScreenEdgePanGestureRecognizer> ScreenEdgePanGestureRecognizer::create(Edge edge) {
    return std::shared_ptr<ScreenEdgePanGestureRecognizer>(new ScreenEdgePanGestureRecognizer(edge));
}

} // namespace ui
