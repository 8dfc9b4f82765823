#include "platform/graphics/ImageContext.h"

#include <cmath>
#include <limits>

namespace graphics {

namespace {

// Cairo's largest image side.
constexpr double maximumPixels = 32767;

int pixelCount(double points, double scale) {
    // A tiny tolerance keeps 10.000000001 points from taking an eleventh pixel.
    return static_cast<int>(std::ceil(points * scale - 1e-6));
}

} // namespace

ImageContext::ImageContext(CairoSurfaceHandle surface, Size size, double scale)
    : m_surface(std::move(surface))
    , m_context(CairoContextHandle{cairo_create(m_surface.get())})
    , m_size(size)
    , m_scale(scale) {
    cairo_scale(m_context.cairo(), scale, scale);
}

std::optional<ImageContext> ImageContext::create(Size size, double scale, bool opaque) {
    if (!(size.width > 0) || !(size.height > 0) || !(scale > 0) || !std::isfinite(scale) ||
        size.width * scale > maximumPixels || size.height * scale > maximumPixels)
        return std::nullopt;
    CairoSurfaceHandle surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelCount(size.width, scale),
                                                          pixelCount(size.height, scale))};
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return std::nullopt;
    ImageContext canvas(std::move(surface), size, scale);
    if (opaque) {
        cairo_set_source_rgb(canvas.m_context.cairo(), 0, 0, 0);
        cairo_paint(canvas.m_context.cairo());
    }
    return canvas;
}

Image ImageContext::makeImage() const {
    cairo_surface_flush(m_surface.get());
    CairoSurfaceHandle copy{cairo_image_surface_create(CAIRO_FORMAT_ARGB32,
                                                       cairo_image_surface_get_width(m_surface.get()),
                                                       cairo_image_surface_get_height(m_surface.get()))};
    CairoContextHandle context{cairo_create(copy.get())};
    cairo_set_source_surface(context.get(), m_surface.get(), 0, 0);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    return *Image::fromSurface(copy.get(), m_scale);
}

} // namespace graphics
