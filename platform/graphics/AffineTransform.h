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
    // How x feeds x'.
    double a = 1;
    // How x feeds y'.
    double b = 0;
    // How y feeds x'.
    double c = 0;
    // How y feeds y'.
    double d = 1;
    // Added to x'.
    double tx = 0;
    // Added to y'.
    double ty = 0;

    // The map that leaves every point where it is.
    static constexpr AffineTransform identity() { return {}; }
    // Moves by (tx, ty).
    static AffineTransform translation(double tx, double ty);
    // Scales by sx across and sy down.
    static AffineTransform scale(double sx, double sy);
    // Turns by `angle` radians about the origin.
    static AffineTransform rotation(double angle);

    // Whether it leaves every point where it is.
    bool isIdentity() const;

    // A move first, then this transform.
    AffineTransform translatedBy(double tx, double ty) const;
    // A scale first, then this transform.
    AffineTransform scaledBy(double sx, double sy) const;
    // A turn first, then this transform.
    AffineTransform rotatedBy(double angle) const;
    // This transform first, then `then`.
    AffineTransform concatenating(const AffineTransform& then) const;
    // None when the transform collapses the plane (its determinant is zero).
    std::optional<AffineTransform> inverted() const;

    // Where `point` goes.
    Point apply(Point point) const;
    // Sizes are vectors: the translation does not apply.
    Size apply(Size size) const;
    // The smallest upright rectangle holding the mapped corners.
    Rect apply(const Rect& rect) const;

    // Every coefficient equal.
    friend constexpr bool operator==(const AffineTransform&, const AffineTransform&) = default;
};

} // namespace graphics
