#include "widget/views/SmoothCorner.h"

#include "platform/widgethost/view/Views.h"

namespace dewdrop {

widgethost::View SmoothCorner::body() const {
    // In the frame's coordinates; the open outline is filled as if closed.
    graphics::Path outline;
    outline.move({0, 0});
    outline.addLine({0, 4});
    outline.addQuadCurve({5.5, 0}, {2.75, 4});
    outline.addLine({5.5, 0});
    outline.addLine({5.5, 16});
    outline.addQuadCurve({0, 12}, {2.75, 12});
    outline.addLine({0, 12});
    return widgethost::Path(outline).fill(graphics::Color::white()).frame(width, height);
}

} // namespace dewdrop
