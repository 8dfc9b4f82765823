/*
 * Paints a layer tree into a graphics context, each layer in its superlayer's space. prepare first
 * runs over the model tree: layout, then display, then sublayers and mask. renderRoot then cancels
 * the root's own transform, and renderTree walks down the tree. It skips layers that are hidden,
 * transparent, singular or wholly outside the clip. It draws the rest either straight, or, when a
 * layer has a shadow, a mask or partial opacity, into a picture that is then masked, shadowed and
 * composited. drawBody paints one layer's parts in order and recurses into its sublayers.
 */
#include "platform/ui/layer/LayerRenderer.h"

#include "platform/graphics/ImageRenderer.h"
#include "platform/ui/layer/Layer.h"
#include "platform/ui/layer/LayerDelegate.h"
#include "platform/ui/layer/LayerInk.h"
#include "platform/ui/layer/ShadowBlur.h"

#include <cmath>

namespace ui {

namespace {

using graphics::GraphicsContext;

graphics::Path boundsOutline(const Layer& layer, double inset = 0) {
    graphics::Rect box = layer.bounds().insetBy(inset, inset);
    // The inset shrinks the corner radius too, so an outline pulled in for the border keeps its
    // curve: a radius of 5 inset by 2 becomes 3.
    const double radius = std::max(0.0, layer.cornerRadius() - inset);
    if (radius <= 0 || layer.maskedCorners() == graphics::RectCorner::none)
        return graphics::Path::rect(box);
    return graphics::Path::roundedRect(box, layer.maskedCorners(), {radius, radius});
}

graphics::Rect placeContents(const Layer& layer, graphics::Size image) {
    const graphics::Rect& box = layer.bounds();
    const double w = box.size.width, h = box.size.height;
    // Places the image at fractions of the spare room: fx 0.5 centres it and 1 puts it against the
    // right edge. An image larger than the box gets a negative offset and is cut by the clip in
    // drawBody.
    auto at = [&](double fx, double fy) {
        return graphics::Rect{box.origin.x + (w - image.width) * fx, box.origin.y + (h - image.height) * fy,
                              image.width, image.height};
    };
    switch (layer.contentsGravity()) {
    case ContentsGravity::resize:
        return box;
    case ContentsGravity::resizeAspect:
    case ContentsGravity::resizeAspectFill: {
        if (image.width <= 0 || image.height <= 0)
            return box;
        // Example: a 100×50 box and a 200×200 image give sx 0.5 and sy 0.25. Aspect takes 0.25 and
        // draws 50×50 at x+25; aspect fill takes 0.5 and draws 100×100 at y−25.
        const double sx = w / image.width, sy = h / image.height;
        const double s =
            layer.contentsGravity() == ContentsGravity::resizeAspect ? std::min(sx, sy) : std::max(sx, sy);
        const double fw = image.width * s, fh = image.height * s;
        return {box.origin.x + (w - fw) / 2, box.origin.y + (h - fh) / 2, fw, fh};
    }
    case ContentsGravity::center:
        return at(0.5, 0.5);
    case ContentsGravity::top:
        return at(0.5, 0);
    case ContentsGravity::bottom:
        return at(0.5, 1);
    case ContentsGravity::left:
        return at(0, 0.5);
    case ContentsGravity::right:
        return at(1, 0.5);
    case ContentsGravity::topLeft:
        return at(0, 0);
    case ContentsGravity::topRight:
        return at(1, 0);
    case ContentsGravity::bottomLeft:
        return at(0, 1);
    case ContentsGravity::bottomRight:
        return at(1, 1);
    }
    // Reached only for a gravity value that none of the cases above handles.
    return box;
}

// Declared ahead because drawBody and renderTree call each other.
void renderTree(const Layer& layer, GraphicsContext& context);

// Background, bitmap, content, sublayers and border, in the layer's bounds space.
void drawBody(const Layer& layer, GraphicsContext& context) {
    GraphicsContext::StateSaver saved(context);
    // The clip follows the rounded outline, so everything drawn below, border included, is cut at
    // the rounded corners.
    if (layer.masksToBounds())
        context.clip(boundsOutline(layer));
    if (layer.backgroundColor() && layer.backgroundColor()->alpha() > 0)
        context.fill(boundsOutline(layer), *layer.backgroundColor());
    if (layer.contents()) {
        GraphicsContext::StateSaver clipped(context);
        // The bitmap is also cut at the plain bounds, so an aspect-fill image does not spill out
        // even without masking.
        context.clip(layer.bounds());
        layer.contents()->draw(context, placeContents(layer, layer.contents()->size()));
    }
    // Paint order is background, bitmap, drawInContext, sublayers, then the border on top of them.
    layer.drawInContext(context);
    // Sublayers under a sublayer transform scaled to nothing are not seen.
    if (!layer.sublayers().empty() && layer.sublayerTransform().inverted()) {
        GraphicsContext::StateSaver sublayerSpace(context);
        if (!layer.sublayerTransform().isIdentity())
            context.concatenate(LayerInk::sublayerSpace(layer));
        for (const auto& sublayer : layer.sublayers())
            renderTree(*sublayer, context);
    }
    if (layer.borderWidth() > 0 && layer.borderColor() && layer.borderColor()->alpha() > 0) {
        graphics::StrokeStyle style;
        style.lineWidth = layer.borderWidth();
        // Inset by half the width, the stroke lies wholly inside the bounds: a width of 4 draws
        // from the edge to 4 points in.
        context.stroke(boundsOutline(layer, layer.borderWidth() / 2), *layer.borderColor(), style);
    }
}

// Paints the blurred silhouette of `silhouette` (a picture on the device) in
// the shadow colour, moved by the shadow offset.
void paintShadow(const Layer& layer, GraphicsContext& context, const graphics::Picture& silhouette) {
    const graphics::AffineTransform device = context.currentTransform();
    // The square root of the determinant gives one scale for the device transform. With a 2× scale
    // and a radius of 8, sigma is 8 device pixels and pad is 25.
    const double scale = std::sqrt(std::abs(device.a * device.d - device.c * device.b));
    const double sigma = layer.shadowRadius() * scale / 2;
    const int pad = static_cast<int>(std::ceil(sigma * 3)) + 1;

    graphics::Rect clip;
    {
        GraphicsContext::StateSaver saved(context);
        context.setTransform(graphics::AffineTransform::identity());
        // The clip's box is taken in device pixels, with the transform reset so it is not mapped
        // back into user space.
        clip = context.clipBoundingBox();
    }
    const double x1 = clip.minX(), y1 = clip.minY(), x2 = clip.minX() + clip.width(),
                 y2 = clip.minY() + clip.height();
    // The silhouette's pixels, with room for the blur to spread.
    const int left = static_cast<int>(std::floor(x1)) - pad, top = static_cast<int>(std::floor(y1)) - pad;
    const int width = static_cast<int>(std::ceil(x2)) + pad - left,
              height = static_cast<int>(std::ceil(y2)) + pad - top;
    // Nothing is drawn when the clip is empty, or when the mask would be wider or taller than
    // 16384 pixels.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return;
    // The picture is tied to the user space it was drawn in: carry it through
    // the same transform, moved to the mask's origin.
    graphics::AffineTransform placed = device;
    placed.tx -= left;
    placed.ty -= top;
    graphics::AlphaMask alpha = silhouette.coverage(placed, width, height);
    blurAlpha(alpha, sigma);

    // Only the linear part of the device transform moves the offset, since a translation does not
    // apply to a distance.
    const double dx = device.a * layer.shadowOffset().width + device.c * layer.shadowOffset().height;
    const double dy = device.b * layer.shadowOffset().width + device.d * layer.shadowOffset().height;
    const auto color = layer.shadowColor()->components();
    GraphicsContext::StateSaver saved(context);
    context.setTransform(graphics::AffineTransform::identity());
    // The shadow colour's alpha is scaled by shadowOpacity, and the mask goes back to its pixel
    // origin plus the offset.
    context.fill(alpha, {left + dx, top + dy},
                 graphics::Color(color.red, color.green, color.blue, color.alpha * layer.shadowOpacity()));
}

void renderTree(const Layer& layer, GraphicsContext& context) {
    // These are the same skipping rules as LayerInk::ofTree, which the clip test below relies on.
    if (layer.isHidden() || layer.opacity() <= 0)
        return;
    // A transform scaled to nothing (a pulse at scale 0) shows nothing; the
    // backend would refuse the matrix and stop drawing everything after it.
    if (!layer.transformToSuperlayer().inverted())
        return;
    // A tree whose paint falls outside the clip costs nothing: neither its
    // text nor its shadow is drawn.
    auto ink = LayerInk::ofTreeInSuperlayer(layer);
    // A layer whose ink misses the clip's box is dropped with all its sublayers.
    if (!ink || !ink->intersects(context.clipBoundingBox()))
        return;
    GraphicsContext::StateSaver saved(context);
    context.concatenate(layer.transformToSuperlayer());
    const bool shadow = LayerInk::hasShadow(layer);
    // Each of these needs the body as one flattened picture: the shadow is cast from it, the mask
    // cuts it, and opacity applies to it as a whole rather than to each part.
    const bool grouped = shadow || layer.mask() || layer.opacity() < 1;
    if (!grouped) {
        drawBody(layer, context);
        return;
    }
    context.beginTransparencyLayer();
    drawBody(layer, context);
    graphics::Picture body = context.endTransparencyLayerAsPicture();
    if (layer.mask()) {
        context.beginTransparencyLayer();
        // The mask layer is drawn with its own transform in this layer's bounds space. Its picture
        // is then passed with the body to draw.
        renderTree(*layer.mask(), context);
        graphics::Picture mask = context.endTransparencyLayerAsPicture();
        context.beginTransparencyLayer();
        context.draw(body, mask);
        body = context.endTransparencyLayerAsPicture();
    }
    // The shadow goes down before the body, so the body covers it.
    if (shadow) {
        if (layer.shadowPath()) {
            context.beginTransparencyLayer();
            // With a shadow path, the silhouette is that path filled opaque, not the body's
            // pixels.
            context.fill(*layer.shadowPath(), graphics::Color(0, 0, 0, 1));
            graphics::Picture outline = context.endTransparencyLayerAsPicture();
            paintShadow(layer, context, outline);
        } else {
            paintShadow(layer, context, body);
        }
    }
    // Drawing the body last, at the layer's opacity, applies the opacity once to the whole group.
    context.draw(body, layer.opacity());
}

// The layer's own body and effects, without its position and transform.
void renderRoot(const Layer& layer, GraphicsContext& context) {
    if (layer.isHidden())
        return;
    // When the transform has no inverse, nothing is undone, and renderTree then draws nothing.
    GraphicsContext::StateSaver saved(context);
    // Undo the transform to the superlayer so renderTree draws in bounds space.
    if (auto inverse = layer.transformToSuperlayer().inverted())
        context.concatenate(*inverse);
    renderTree(layer, context);
}

} // namespace

void LayerRenderer::prepare(Layer& layer) {
    // Layout comes first, so display and the sublayer walk see the final sublayers.
    if (auto owner = layer.delegate())
        owner->layoutSublayers(layer);
    layer.displayIfNeeded();
    auto sublayers = layer.sublayers(); // a copy: drawing may change the tree
    for (const auto& sublayer : sublayers)
        prepare(*sublayer);
    // The mask layer is prepared too, since renderTree draws it.
    if (layer.mask())
        prepare(*layer.mask());
}

void LayerRenderer::render(Layer& layer, GraphicsContext& context) {
    prepare(layer);
    renderRoot(layer, context);
}

void LayerRenderer::render(Layer& layer, GraphicsContext& context, double mediaTime) {
    prepare(layer);
    // The model tree is prepared, then its presentation copy at mediaTime is drawn as it is.
    renderPresentation(*layer.presentation(mediaTime), context);
}

void LayerRenderer::renderPresentation(const Layer& presentation, GraphicsContext& context) {
    renderRoot(presentation, context);
}

graphics::Image LayerRenderer::image(Layer& layer, double scale, std::optional<double> mediaTime) {
    graphics::ImageRenderer renderer(layer.bounds().size, {.scale = scale});
    return renderer.image([&](GraphicsContext& context) {
        // Moves the bounds' origin to the image's top-left, so a layer whose bounds start at (10,
        // 10) still fills the image.
        context.translateBy(-layer.bounds().origin.x, -layer.bounds().origin.y);
        if (mediaTime)
            render(layer, context, *mediaTime);
        else
            render(layer, context);
    });
}

} // namespace ui
