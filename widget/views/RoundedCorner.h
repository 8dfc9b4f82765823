#pragma once

#include "platform/graphics/RectCorner.h"
#include "platform/widgethost/view/Shape.h"

namespace dewdrop {

// A rectangle with only some of its corners rounded, each with the radius in
// both directions; the others stay square.
class RoundedCorner final : public widgethost::Shape {
public:
    RoundedCorner(double radius, graphics::RectCorner corners)
        : m_radius(radius)
        , m_corners(corners) {}

    std::string_view name() const override { return "roundedCorner"; }
    graphics::Path path(const graphics::Rect& rect) const override {
        return graphics::Path::roundedRect(rect, m_corners, {m_radius, m_radius});
    }

private:
    double m_radius;
    graphics::RectCorner m_corners;
};

} // namespace dewdrop
