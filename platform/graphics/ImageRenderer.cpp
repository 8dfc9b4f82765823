/*
 * ImageRenderer keeps a size and format, and each image() call makes a fresh ImageContext, runs
 * the drawing callback on it, and takes its pixels as the image. If no context can be made, it
 * returns an image with no pixels.
 */
#include "platform/graphics/ImageRenderer.h"

#include "platform/graphics/ImageContext.h"

#include <cmath>

namespace graphics {

ImageRenderer::ImageRenderer(Size size, ImageRendererFormat format)
    : m_size(size)
    , m_format(format) {}

Image ImageRenderer::image(const std::function<void(GraphicsContext&)>& actions) const {
    auto canvas = ImageContext::create(m_size, m_format.scale, m_format.opaque);
    if (!canvas) {
        // fromPixels rejects a non-positive or non-finite scale, so the fallback uses 1 in those
        // cases. This keeps the dereference from failing.
        double scale = m_format.scale > 0 ? m_format.scale : 1;
        return *Image::fromPixels(*PixelBuffer::create(0, 0), std::isfinite(scale) ? scale : 1);
    }
    // The callback draws in points; the context already applies the scale.
    actions(canvas->context());
    return std::move(*canvas).makeImage();
}

} // namespace graphics
