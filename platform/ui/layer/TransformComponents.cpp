/*
 * Splits an affine transform into x and y scale, rotation and translation, and builds one back
 * from those parts. Scale x and the angle come from the first column; scale y comes from the
 * determinant.
 */
#include "platform/ui/layer/TransformComponents.h"

#include <cmath>

namespace ui {

TransformComponents TransformComponents::of(const graphics::AffineTransform& t) {
    TransformComponents parts;
    parts.scaleX = std::hypot(t.a, t.b);
    parts.rotation = std::atan2(t.b, t.a);
    // Dividing the determinant by scaleX keeps the sign of a mirror image. For example, a=2, b=0,
    // c=0, d=3 gives scaleY 6/2 = 3. When the first column is zero, the second column's length is
    // used instead.
    parts.scaleY = parts.scaleX != 0 ? (t.a * t.d - t.b * t.c) / parts.scaleX : std::hypot(t.c, t.d);
    parts.translationX = t.tx;
    parts.translationY = t.ty;
    return parts;
}

graphics::AffineTransform TransformComponents::transform() const {
    return graphics::AffineTransform::scale(scaleX, scaleY)
        .concatenating(graphics::AffineTransform::rotation(rotation))
        .concatenating(graphics::AffineTransform::translation(translationX, translationY));
}

} // namespace ui
