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
    // A leaf drawn whole and opaque blends the same drawn straight onto what
    // lies below, without a layer of its own.
    const bool leaf = element.children.empty() && attributes.opacity >= 1;
    const bool layered = !leaf && (attributes.opacity < 1 || attributes.blendMode != BlendMode::normal);
    if (leaf)
        graphics.setBlendMode(attributes.blendMode);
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
        RenderContext context(graphics, options.assets.get());
        if (!options.mask) {
            drawElement(root, context);
            return;
        }
        // Drawn whole, then cut once: cheaper than cutting every layer with a clip.
        graphics.beginTransparencyLayer();
        drawElement(root, context);
        graphics::Picture drawn = graphics.endTransparencyLayerAsPicture();
        graphics.fill(options.mask->path(graphics::Rect{{0, 0}, size}), drawn);
    });
}

} // namespace widgethost
