#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Image.h"

#include <functional>

namespace graphics {

// What the rendered image is like.
struct ImageRendererFormat {
    // Pixels per point.
    double scale = 1;
    // Whether the image has no transparency (starts black instead of clear).
    bool opaque = false;
};

// Renders drawing actions into a new image of a fixed size and format. An empty
// size (or a process without its drawing backend) gives an image without pixels.
//
//   ImageRenderer renderer({100, 60}, {.scale = 3});
//   Image card = renderer.image([&](GraphicsContext& context) {
//       context.fill(Path::roundedRect({0, 0, 100, 60}, 12), Color::systemGray6());
//   });
class PLATFORM_API ImageRenderer {
public:
    // A renderer of images of `size` points in `format`.
    explicit ImageRenderer(Size size, ImageRendererFormat format = {});

    // The images' size, in points.
    Size size() const { return m_size; }
    // The images' format.
    const ImageRendererFormat& format() const { return m_format; }

    // A new image, drawn by `actions`.
    Image image(const std::function<void(GraphicsContext&)>& actions) const;

private:
    Size m_size;
    ImageRendererFormat m_format;
};

} // namespace graphics
