#pragma once

#include "platform/graphics/AlphaMask.h"

namespace ui {

// Blurs a coverage mask in place with three box passes per direction (close
// to a Gaussian of the given sigma, in pixels).
void blurAlpha(graphics::AlphaMask& mask, double sigma);

} // namespace ui
