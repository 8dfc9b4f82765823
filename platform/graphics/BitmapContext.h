#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Image.h"

#include <memory>
#include <optional>

namespace graphics {

namespace backend {
class ImageCanvas;
} // namespace backend

// A bitmap of whole pixels (8 bits per component, sRGB, premultiplied alpha)
// with a y-up user space: the origin is the bottom-left pixel corner and one
// unit is one pixel, as in the phone's bitmap contexts. Code written for that
// space (turning a photo upright by rotating about a corner, say) runs here
// unchanged.
//
//   auto canvas = BitmapContext::create(30, 40);
//   canvas->concatenate(AffineTransform::translation(0, 40).rotatedBy(-std::numbers::pi / 2));
//   canvas->drawImage(photo, {0, 0, 40, 30});
//   std::optional<Image> upright = canvas->makeImage();
class PLATFORM_API BitmapContext {
public:
    // None for a side below 1 or above the pixel buffer's limit, or a depth other
    // than 8 bits (or without the drawing backend).
    static std::optional<BitmapContext> create(int width, int height, int bitsPerComponent = 8);

    // Pixels across.
    int width() const { return m_width; }
    // Pixels down.
    int height() const { return m_height; }

    // Changes the user space the way the current transform is changed: the
    // transform acts first, then what was there.
    void concatenate(const AffineTransform& transform);
    // Draws the stored bitmap as it is, ignoring the image's orientation and
    // scale, stretched over the rectangle with its first row at the rectangle's
    // top (the larger y), as bitmap images are drawn in a y-up space.
    void drawImage(const Image& image, const Rect& rect);

    // The pixels drawn so far as an upright image of scale 1; none when the
    // bitmap cannot be copied.
    std::optional<Image> makeImage() const&;
    // The same without a copy, when the context is done with:
    // `std::move(*canvas).makeImage()`.
    std::optional<Image> makeImage() &&;

private:
    BitmapContext(std::shared_ptr<backend::ImageCanvas> canvas, int width, int height);

    std::shared_ptr<backend::ImageCanvas> m_canvas;
    GraphicsContext m_context;
    int m_width;
    int m_height;
};

} // namespace graphics
