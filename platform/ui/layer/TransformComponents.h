#pragma once

#include "platform/graphics/AffineTransform.h"

namespace ui {

// An affine transform without shear, split into the parts that the key paths
// "transform.scale", "transform.rotation" and "transform.translation" name.
struct TransformComponents {
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double translationX = 0;
    double translationY = 0;

    static TransformComponents of(const graphics::AffineTransform& transform);
    // Scale first, then rotation, then translation.
    graphics::AffineTransform transform() const;
};

} // namespace ui
