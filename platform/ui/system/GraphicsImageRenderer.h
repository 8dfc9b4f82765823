#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/ImageRenderer.h"

namespace ui {

// An image renderer of the interface: its default format has the main
// screen's scale, so what it renders is as sharp as the screen shows it. (The
// graphics library's own renderer defaults to scale 1.)
//
//     GraphicsImageRenderer renderer(view->frame().size);
//     auto snapshot = renderer.image([&](graphics::GraphicsContext& context) { ... });
class PLATFORM_API GraphicsImageRenderer : public graphics::ImageRenderer {
public:
    // Opaque off, the main screen's scale at the time of the call.
    static graphics::ImageRendererFormat defaultFormat();

    // A renderer of images of `size` points.
    explicit GraphicsImageRenderer(graphics::Size size,
                                   graphics::ImageRendererFormat format = defaultFormat());
    // A renderer of images of `bounds`; drawing is in the bounds' coordinates.
    explicit GraphicsImageRenderer(const graphics::Rect& bounds,
                                   graphics::ImageRendererFormat format = defaultFormat());
};

} // namespace ui
