/*
 * Builds and combines 2-D affine maps in row-vector form: a point (x, y, 1) multiplies the matrix
 * from the left, so a.concatenating(b) is the product a·b. The translatedBy, scaledBy and
 * rotatedBy helpers build an elementary map and concatenate the receiver after it.
 */
#include "platform/graphics/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace graphics {

AffineTransform AffineTransform::translation(double tx, double ty) {
    return {1, 0, 0, 1, tx, ty};
}

AffineTransform AffineTransform::scale(double sx, double sy) {
    return {sx, 0, 0, sy, 0, 0};
}

AffineTransform AffineTransform::rotation(double angle) {
    double cosine = std::cos(angle);
    double sine = std::sin(angle);
    return {cosine, sine, -sine, cosine, 0, 0};
}

bool AffineTransform::isIdentity() const {
    // An exact comparison, so a map that is the identity only up to rounding, such as one turned
    // by 2π, does not count.
    return *this == identity();
}

AffineTransform AffineTransform::translatedBy(double x, double y) const {
    return translation(x, y).concatenating(*this);
}

AffineTransform AffineTransform::scaledBy(double sx, double sy) const {
    return scale(sx, sy).concatenating(*this);
}

AffineTransform AffineTransform::rotatedBy(double angle) const {
    return rotation(angle).concatenating(*this);
}

AffineTransform AffineTransform::concatenating(const AffineTransform& then) const {
    // Each entry is a row-by-column product: translation(3, 0).concatenating(scale(2, 2)) gets tx
    // 6, so (1, 0) lands at (8, 0).
    return {a * then.a + b * then.c,
            a * then.b + b * then.d,
            c * then.a + d * then.c,
            c * then.b + d * then.d,
            tx * then.a + ty * then.c + then.tx,
            tx * then.b + ty * then.d + then.ty};
}

std::optional<AffineTransform> AffineTransform::inverted() const {
    double determinant = a * d - b * c;
    // A non-finite determinant, from overflow or NaN coefficients, is refused as well as zero,
    // since dividing by it gives no usable map.
    if (determinant == 0 || !std::isfinite(determinant))
        return std::nullopt;
    // The inverse of the 2×2 part, with the translation sent back through it: translation(3, 5)
    // inverts to a move by (-3, -5), and scale(2, 4) to a scale by 0.5 and 0.25.
    return AffineTransform{d / determinant,
                           -b / determinant,
                           -c / determinant,
                           a / determinant,
                           (c * ty - d * tx) / determinant,
                           (b * tx - a * ty) / determinant};
}

Point AffineTransform::apply(Point p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}

Size AffineTransform::apply(Size s) const {
    return {a * s.width + c * s.height, b * s.width + d * s.height};
}

Rect AffineTransform::apply(const Rect& rect) const {
    // All four corners are mapped because a turn or skew can carry any of them to the outer edge:
    // a quarter turn takes {0, 0, 2, 1} to about {-1, 0, 1, 2}.
    Point corners[] = {apply(Point{rect.minX(), rect.minY()}), apply(Point{rect.maxX(), rect.minY()}),
                       apply(Point{rect.minX(), rect.maxY()}), apply(Point{rect.maxX(), rect.maxY()})};
    double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Point& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {left, top, right - left, bottom - top};
}

} // namespace graphics
