/*
 * Wraps an unbounded Cairo recording surface: canvases made from it record their drawing into it,
 * and inkExtents reports the box that drawing covers.
 */
#include "platform/graphics/cairo/CairoRecording.h"

#include "platform/graphics/cairo/CairoCanvas.h"

namespace graphics::cairo {

CairoRecording::CairoRecording()
    : m_surface(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr)) {}

std::shared_ptr<backend::Canvas> CairoRecording::makeCanvas() {
    // Each call makes a new context on the same surface, owned by the returned canvas.
    return std::make_shared<CairoCanvas>(CairoContextHandle{cairo_create(m_surface.get())});
}

Rect CairoRecording::inkExtents() const {
    double x, y, width, height;
    cairo_recording_surface_ink_extents(m_surface.get(), &x, &y, &width, &height);
    return {x, y, width, height};
}

} // namespace graphics::cairo
