/*
 * Draws a window's layer tree into an opaque image of the window's bounds at the given scale,
 * ready to write to disk.
 */
#include "GardenScreenshot.h"

#include <platform/graphics/ImageRenderer.h>
#include <platform/ui/layer/LayerRenderer.h>

graphics::Image drawScreen(ui::Window& window, double scale) {
    graphics::ImageRenderer renderer(window.bounds().size, {.scale = scale, .opaque = true});
    return renderer.image(
        [&](graphics::GraphicsContext& context) { ui::LayerRenderer::render(*window.layer(), context); });
}
