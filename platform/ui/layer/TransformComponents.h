#pragma once

#include "platform/graphics/AffineTransform.h"

namespace ui {

// An affine transform without shear, split into the parts that the key paths
// "transform.scale", "transform.rotation" and "transform.translation" name.
struct TransformComponents {
    // Horizontal scale factor ("transform.scale.x").
    double scaleX = 1;
    // Vertical scale factor ("transform.scale.y").
    double scaleY = 1;
    // Rotation in radians, counterclockwise ("transform.rotation").
    double rotation = 0;
    // Horizontal move in points ("transform.translation.x").
    double translationX = 0;
    // Vertical move in points ("transform.translation.y").
    double translationY = 0;

    // The parts of `transform`; any shear in it is lost.
    static TransformComponents of(const graphics::AffineTransform& transform);
    // Scale first, then rotation, then translation.
    graphics::AffineTransform transform() const;
};

} // namespace ui
