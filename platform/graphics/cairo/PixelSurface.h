#pragma once

#include "platform/graphics/AlphaMask.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/cairo/CairoHandles.h"

#include <memory>

namespace graphics::cairo {

// An image surface over the buffer's pixels, without copying them; the surface
// keeps the buffer alive as long as Cairo holds on to it (a recording may).
CairoSurfaceHandle surfaceOver(std::shared_ptr<const PixelBuffer> pixels);

// An A8 surface over the mask's bytes, valid while the mask is.
CairoSurfaceHandle surfaceOver(const AlphaMask& mask);

// A copy of an ARGB32 or RGB24 image surface's pixels (RGB24 made opaque);
// none for any other surface.
std::optional<PixelBuffer> copyPixels(cairo_surface_t* surface);

} // namespace graphics::cairo
