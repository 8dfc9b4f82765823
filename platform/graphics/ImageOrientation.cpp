/*
 * Maps the eight orientation tags to two answers: whether width and height trade places, and the
 * affine transform that carries stored bitmap coordinates to upright ones.
 */
#include "platform/graphics/ImageOrientation.h"

namespace graphics {

bool swapsAxes(ImageOrientation orientation) {
    switch (orientation) {
    case ImageOrientation::left:
    case ImageOrientation::right:
    case ImageOrientation::leftMirrored:
    case ImageOrientation::rightMirrored:
        return true;
    // up, down, upMirrored and downMirrored keep the axes.
    default:
        return false;
    }
}

AffineTransform uprightTransform(ImageOrientation orientation, Size stored) {
    double w = stored.width;
    double h = stored.height;
    // Each turn or flip is paired with a translation by the stored width or height. This brings
    // the turned bitmap back into the upright rectangle whose corner is at the origin.
    switch (orientation) {
    case ImageOrientation::up:
        return AffineTransform::identity();
    case ImageOrientation::down:
        return {-1, 0, 0, -1, w, h};
    case ImageOrientation::left:
        return {0, -1, 1, 0, 0, w};
    case ImageOrientation::right:
        return {0, 1, -1, 0, h, 0};
    case ImageOrientation::upMirrored:
        return {-1, 0, 0, 1, w, 0};
    case ImageOrientation::downMirrored:
        return {1, 0, 0, -1, 0, h};
    case ImageOrientation::leftMirrored:
        return {0, 1, 1, 0, 0, 0};
    case ImageOrientation::rightMirrored:
        return {0, -1, -1, 0, h, w};
    }
    // Reached only for a value outside the enumerators, which then draws unturned.
    return AffineTransform::identity();
}

} // namespace graphics
