#pragma once

#include "platform/foundation/Export.h"
#include "platform/graphics/GraphicsContext.h"
#include "platform/graphics/Image.h"

#include <optional>

namespace ui {

class Layer;

// Draws a layer tree: each layer's shadow, background, bitmap, own content,
// sublayers and border, clipped to its rounded bounds when it masks to them,
// cut by its mask layer and composited at its opacity.
//
//     graphics::ImageRenderer renderer(view->bounds().size, {.scale = 2});
//     auto image = renderer.image([&](graphics::GraphicsContext& context) {
//         LayerRenderer::render(*view->layer(), context);
//     });
class PLATFORM_API LayerRenderer {
public:
    // Draws the model tree in the layer's own bounds space (its position and
    // transform are not applied), after laying out and displaying what needs it.
    static void render(Layer& layer, graphics::GraphicsContext& context);
    // Draws the presentation of the tree at a media time.
    static void render(Layer& layer, graphics::GraphicsContext& context, double mediaTime);
    // Draws a presentation copy (Layer::presentation) of a tree already prepared, as it is.
    static void renderPresentation(const Layer& presentation, graphics::GraphicsContext& context);

    // The tree rendered into an image of the layer's bounds size.
    static graphics::Image image(Layer& layer, double scale = 1,
                                 std::optional<double> mediaTime = std::nullopt);

    // Lays out and displays every layer of the tree that needs it.
    static void prepare(Layer& layer);
};

} // namespace ui
