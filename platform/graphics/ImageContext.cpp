/*
 * ImageContext owns a backend canvas whose pixel size is the point size times the scale, rounded
 * up. A GraphicsContext draws onto that canvas in points. create() checks the size and scale, then
 * asks the backend for a canvas; makeImage() wraps the pixels drawn so far as an Image at the
 * context's scale.
 */
#include "platform/graphics/ImageContext.h"

#include "platform/graphics/backend/BackendLoader.h"

#include <cmath>

namespace graphics {

namespace {

int pixelCount(double points, double scale) {
    // A tiny tolerance keeps 10.000000001 points from taking an eleventh pixel.
    return static_cast<int>(std::ceil(points * scale - 1e-6));
}

} // namespace

ImageContext::ImageContext(std::shared_ptr<backend::ImageCanvas> canvas, Size size, double scale)
    : m_canvas(canvas)
    , m_context(std::move(canvas))
    , m_size(size)
    , m_scale(scale) {
    // Puts user space in points: one unit covers `scale` pixels.
    m_context.scaleBy(scale, scale);
}

std::optional<ImageContext> ImageContext::create(Size size, double scale, bool opaque) {
    // The negated comparisons also reject NaN. The maximumSide checks refuse a bitmap too large
    // before any allocation.
    if (!(size.width > 0) || !(size.height > 0) || !(scale > 0) || !std::isfinite(scale) ||
        size.width * scale > PixelBuffer::maximumSide || size.height * scale > PixelBuffer::maximumSide)
        return std::nullopt;
    auto* backend = backend::drawingBackend();
    if (!backend)
        return std::nullopt;
    auto canvas = backend->createImageCanvas(pixelCount(size.width, scale), pixelCount(size.height, scale));
    if (!canvas)
        return std::nullopt;
    ImageContext context(std::move(canvas), size, scale);
    if (opaque)
        context.m_canvas->paint(Color::black());
    return context;
}

const PixelBuffer* ImageContext::drawnPixels() const {
    return m_canvas->drawnPixels();
}

Image ImageContext::makeImage() const& {
    return *Image::fromPixels(m_canvas->pixels(), m_scale);
}

Image ImageContext::makeImage() && {
    return *Image::fromPixels(m_canvas->takePixels(), m_scale);
}

} // namespace graphics
