#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Point.h"
#include "platform/graphics/Rect.h"
#include "platform/graphics/Size.h"

#include <variant>

namespace ui {

// A value an animation moves a layer property through.
using AnimationValue = std::variant<double, graphics::Point, graphics::Size, graphics::Rect,
                                    graphics::AffineTransform, graphics::Color>;

// Component-wise linear interpolation; values of different kinds jump to `to`
// at the end.
PLATFORM_API AnimationValue interpolate(const AnimationValue& from, const AnimationValue& to,
                                        double fraction);
// Component-wise sum (for by-values and additive animations); values of
// different kinds give `base`. Transforms are concatenated.
PLATFORM_API AnimationValue add(const AnimationValue& base, const AnimationValue& delta);
// Undoes add(): component-wise difference, transforms concatenated with the inverse of `delta` (kept when it
// has none); values of different kinds give `base`.
PLATFORM_API AnimationValue subtract(const AnimationValue& base, const AnimationValue& delta);

} // namespace ui
