/*
 * Fits the circle and fixed-path shapes into a given rectangle.
 */
#include "platform/widgethost/view/Shape.h"

#include <algorithm>

namespace widgethost {

graphics::Path CircleShape::path(const graphics::Rect& rect) const {
    // The shorter side is the diameter: a 160 by 72 rectangle gets a 72-wide circle at its centre.
    const double diameter = std::min(rect.width(), rect.height());
    return graphics::Path::ellipse(
        graphics::Rect{rect.midX() - diameter / 2, rect.midY() - diameter / 2, diameter, diameter});
}

graphics::Path PathShape::path(const graphics::Rect& rect) const {
    return m_path.applying(graphics::AffineTransform::translation(rect.minX(), rect.minY()));
}

} // namespace widgethost
