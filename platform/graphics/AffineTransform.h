#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/Point.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/Size.h"

#include <optional>

namespace graphics {

// A 2-D affine map: x' = a x + c y + tx, y' = b x + d y + ty. Angles are in
// radians; in the y-down space a positive angle turns clockwise on screen.
//
// translatedBy/scaledBy/rotatedBy act first, before the receiver (the point is
// moved, then mapped by the receiver), the way a drawing context's current
// transform is changed. a.concatenating(b) applies a first, then b.
//
//   auto t = AffineTransform::translation(10, 0).rotatedBy(std::numbers::pi / 2);
//   Point p = t.apply(Point{1, 0}); // (10, 1)
struct PLATFORM_API AffineTransform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(double tx, double ty);
    static AffineTransform scale(double sx, double sy);
    static AffineTransform rotation(double angle);

    bool isIdentity() const;

    AffineTransform translatedBy(double tx, double ty) const;
    AffineTransform scaledBy(double sx, double sy) const;
    AffineTransform rotatedBy(double angle) const;
    AffineTransform concatenating(const AffineTransform& then) const;
    // None when the transform collapses the plane (its determinant is zero).
    std::optional<AffineTransform> inverted() const;

    Point apply(Point point) const;
    // Sizes are vectors: the translation does not apply.
    Size apply(Size size) const;
    // The smallest upright rectangle holding the mapped corners.
    Rect apply(const Rect& rect) const;

    friend constexpr bool operator==(const AffineTransform&, const AffineTransform&) = default;
};

} // namespace graphics
