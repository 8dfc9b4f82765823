#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Size.h"

#include <memory>
#include <optional>

namespace graphics {

namespace backend {
class ImageCanvas;
} // namespace backend

// A bitmap to draw into: size in points, pixels = points x scale (rounded up).
// The context's user space is in points, y-down, origin at the top left.
//
//   auto canvas = ImageContext::create({1, 1});
//   if (canvas) {
//       canvas->context().fill(Rect{0, 0, 1, 1}, color);
//       Image dot = canvas->makeImage();
//   }
class PLATFORM_API ImageContext {
public:
    // None for an empty or non-finite size or scale, or when no bitmap can be made
    // (the drawing backend missing included).
    // An opaque context starts black and has no transparency.
    static std::optional<ImageContext> create(Size size, double scale = 1, bool opaque = false);

    // The context to draw with.
    GraphicsContext& context() { return m_context; }
    // The size, in points.
    Size size() const { return m_size; }
    // Pixels per point.
    double scale() const { return m_scale; }

    // The pixels drawn so far, without a copy: valid until the context
    // draws again or goes. Null when the backend keeps them elsewhere.
    const PixelBuffer* drawnPixels() const;
    // A copy of the pixels drawn so far.
    Image makeImage() const&;
    // The pixels drawn, handed to the image without a copy, when the context
    // is done with: `std::move(*canvas).makeImage()`.
    Image makeImage() &&;

private:
    ImageContext(std::shared_ptr<backend::ImageCanvas> canvas, Size size, double scale);

    std::shared_ptr<backend::ImageCanvas> m_canvas;
    GraphicsContext m_context;
    Size m_size;
    double m_scale;
};

} // namespace graphics
