/*
 * Builds the interface's default renderer format from the main screen, and passes size and format
 * on to the graphics library's renderer.
 */
#include "platform/ui/system/GraphicsImageRenderer.h"

#include "platform/ui/system/Screen.h"

namespace ui {

graphics::ImageRendererFormat GraphicsImageRenderer::defaultFormat() {
    // The scale is read at the time of the call, so a later Screen::setScale affects formats made
    // afterwards, not ones already made.
    return {.scale = Screen::main().scale(), .opaque = false};
}

GraphicsImageRenderer::GraphicsImageRenderer(graphics::Size size, graphics::ImageRendererFormat format)
    : graphics::ImageRenderer(size, format) {}

GraphicsImageRenderer::GraphicsImageRenderer(const graphics::Rect& bounds,
                                             graphics::ImageRendererFormat format)
    : graphics::ImageRenderer(bounds.size, format) {}

} // namespace ui
