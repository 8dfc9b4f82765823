#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Image.h"

#include <functional>

namespace graphics {

struct ImageRendererFormat {
    double scale = 1;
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
    explicit ImageRenderer(Size size, ImageRendererFormat format = {});

    Size size() const { return m_size; }
    const ImageRendererFormat& format() const { return m_format; }

    Image image(const std::function<void(GraphicsContext&)>& actions) const;

private:
    Size m_size;
    ImageRendererFormat m_format;
};

} // namespace graphics
