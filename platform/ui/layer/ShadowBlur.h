#pragma once

#include <cairo.h>

namespace ui {

// Blurs the alpha channel of an A8 image surface in place with three box
// passes per direction (close to a Gaussian of the given sigma, in pixels).
void blurAlpha(cairo_surface_t* alphaSurface, double sigma);

} // namespace ui
