#include "platform/widgethost/render/Renderer.h"

#include "platform/graphics/ImageRenderer.h"
#include "platform/widgethost/render/AssetCatalog.h"
#include "platform/widgethost/render/RenderContext.h"
#include "platform/widgethost/view/Shape.h"
#include "platform/widgethost/view/ViewNode.h"

namespace widgethost {

namespace {

// Rotation, clip, opacity and blend mode act on the element and everything
// drawn inside it, in that order.
void drawElement(const Element& element, RenderContext& context) {
    graphics::GraphicsContext& graphics = context.graphics();
    const Attributes& attributes = element.node->attributes;
    graphics::GraphicsContext::StateSaver saved(graphics);
    if (attributes.rotation.radians != 0) {
        graphics.translateBy(element.frame.midX(), element.frame.midY());
        graphics.rotateBy(attributes.rotation.radians);
        graphics.translateBy(-element.frame.midX(), -element.frame.midY());
    }
    if (attributes.clipShape)
        graphics.clip(attributes.clipShape->path(element.frame));
    const bool layered = attributes.opacity < 1 || attributes.blendMode != BlendMode::normal;
    if (layered) {
        // The layer is composited with the blend mode in force when it began;
        // inside it, drawing is plain.
        graphics.setBlendMode(attributes.blendMode);
        graphics.beginTransparencyLayer();
        graphics.setBlendMode(BlendMode::normal);
    }
    element.node->draw(element, context);
    for (const auto& child : element.children)
        drawElement(child, context);
    if (layered)
        graphics.endTransparencyLayer(attributes.opacity);
}

} // namespace

graphics::Image render(const Element& root, graphics::Size size, const RenderOptions& options) {
    graphics::ImageRenderer renderer(size, {.scale = options.scale});
    return renderer.image([&](graphics::GraphicsContext& graphics) {
        if (options.backdrop)
            graphics.fill(graphics::Rect{{0, 0}, size}, *options.backdrop);
        if (options.mask)
            graphics.clip(options.mask->path(graphics::Rect{{0, 0}, size}));
        RenderContext context(graphics, options.assets.get());
        drawElement(root, context);
    });
}

} // namespace widgethost
