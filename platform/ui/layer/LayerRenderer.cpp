#include "platform/ui/layer/LayerRenderer.h"

#include "platform/graphics/ImageRenderer.h"
#include "platform/ui/layer/Layer.h"
#include "platform/ui/layer/LayerDelegate.h"
#include "platform/ui/layer/ShadowBlur.h"

#include <cmath>

namespace ui {

namespace {

using graphics::GraphicsContext;

graphics::Path boundsOutline(const Layer& layer, double inset = 0) {
    graphics::Rect box = layer.bounds().insetBy(inset, inset);
    const double radius = std::max(0.0, layer.cornerRadius() - inset);
    if (radius <= 0 || layer.maskedCorners() == graphics::RectCorner::none)
        return graphics::Path::rect(box);
    return graphics::Path::roundedRect(box, layer.maskedCorners(), {radius, radius});
}

graphics::Rect placeContents(const Layer& layer, graphics::Size image) {
    const graphics::Rect& box = layer.bounds();
    const double w = box.size.width, h = box.size.height;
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
    return box;
}

void renderTree(const Layer& layer, GraphicsContext& context);

// Background, bitmap, content, sublayers and border, in the layer's bounds space.
void drawBody(const Layer& layer, GraphicsContext& context) {
    GraphicsContext::StateSaver saved(context);
    if (layer.masksToBounds())
        context.clip(boundsOutline(layer));
    if (layer.backgroundColor() && layer.backgroundColor()->alpha() > 0)
        context.fill(boundsOutline(layer), *layer.backgroundColor());
    if (layer.contents()) {
        GraphicsContext::StateSaver clipped(context);
        context.clip(layer.bounds());
        layer.contents()->draw(context, placeContents(layer, layer.contents()->size()));
    }
    layer.drawInContext(context);
    // Sublayers under a sublayer transform scaled to nothing are not seen.
    if (!layer.sublayers().empty() && layer.sublayerTransform().inverted()) {
        GraphicsContext::StateSaver sublayerSpace(context);
        if (!layer.sublayerTransform().isIdentity()) {
            // The sublayer transform turns about the centre of the bounds.
            const double cx = layer.bounds().midX(), cy = layer.bounds().midY();
            context.concatenate(graphics::AffineTransform::translation(-cx, -cy)
                                    .concatenating(layer.sublayerTransform())
                                    .concatenating(graphics::AffineTransform::translation(cx, cy)));
        }
        for (const auto& sublayer : layer.sublayers())
            renderTree(*sublayer, context);
    }
    if (layer.borderWidth() > 0 && layer.borderColor() && layer.borderColor()->alpha() > 0) {
        graphics::StrokeStyle style;
        style.lineWidth = layer.borderWidth();
        context.stroke(boundsOutline(layer, layer.borderWidth() / 2), *layer.borderColor(), style);
    }
}

bool hasShadow(const Layer& layer) {
    return layer.shadowOpacity() > 0 && layer.shadowColor() && layer.shadowColor()->alpha() > 0 &&
           !layer.masksToBounds();
}

// Paints the blurred silhouette of `silhouette` (a group pattern in device
// space) in the shadow colour, moved by the shadow offset.
void paintShadow(const Layer& layer, GraphicsContext& context, cairo_pattern_t* silhouette) {
    cairo_t* cr = context.cairo();
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    const double scale = std::sqrt(std::abs(device.xx * device.yy - device.xy * device.yx));
    const double sigma = layer.shadowRadius() * scale / 2;
    const int pad = static_cast<int>(std::ceil(sigma * 3)) + 1;

    double x1, y1, x2, y2;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_restore(cr);
    // The silhouette's pixels, with room for the blur to spread.
    const int left = static_cast<int>(std::floor(x1)) - pad, top = static_cast<int>(std::floor(y1)) - pad;
    const int width = static_cast<int>(std::ceil(x2)) + pad - left,
              height = static_cast<int>(std::ceil(y2)) + pad - top;
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        return;
    graphics::CairoSurfaceHandle alpha{cairo_image_surface_create(CAIRO_FORMAT_A8, width, height)};
    {
        // The group pattern is tied to the user space it was drawn in: paint
        // it through the same transform, moved to the alpha surface's origin.
        graphics::CairoContextHandle painter{cairo_create(alpha.get())};
        cairo_matrix_t placed = device;
        placed.x0 -= left;
        placed.y0 -= top;
        cairo_set_matrix(painter.get(), &placed);
        cairo_set_source(painter.get(), silhouette);
        cairo_paint(painter.get());
    }
    blurAlpha(alpha.get(), sigma);

    const double dx = device.xx * layer.shadowOffset().width + device.xy * layer.shadowOffset().height;
    const double dy = device.yx * layer.shadowOffset().width + device.yy * layer.shadowOffset().height;
    const auto color = layer.shadowColor()->components();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, color.red, color.green, color.blue, color.alpha * layer.shadowOpacity());
    cairo_mask_surface(cr, alpha.get(), left + dx, top + dy);
    cairo_restore(cr);
}

void renderTree(const Layer& layer, GraphicsContext& context) {
    if (layer.isHidden() || layer.opacity() <= 0)
        return;
    // A transform scaled to nothing (a pulse at scale 0) shows nothing; Cairo
    // would refuse the matrix and stop drawing everything after it.
    if (!layer.transformToSuperlayer().inverted())
        return;
    GraphicsContext::StateSaver saved(context);
    context.concatenate(layer.transformToSuperlayer());
    cairo_t* cr = context.cairo();
    const bool shadow = hasShadow(layer);
    const bool grouped = shadow || layer.mask() || layer.opacity() < 1;
    if (!grouped) {
        drawBody(layer, context);
        return;
    }
    cairo_push_group(cr);
    drawBody(layer, context);
    graphics::CairoPatternHandle body{cairo_pop_group(cr)};
    if (layer.mask()) {
        cairo_push_group(cr);
        renderTree(*layer.mask(), context);
        graphics::CairoPatternHandle mask{cairo_pop_group(cr)};
        cairo_push_group(cr);
        cairo_set_source(cr, body.get());
        cairo_mask(cr, mask.get());
        body.reset(cairo_pop_group(cr));
    }
    if (shadow) {
        if (layer.shadowPath()) {
            cairo_push_group(cr);
            context.fill(*layer.shadowPath(), graphics::Color(0, 0, 0, 1));
            graphics::CairoPatternHandle outline{cairo_pop_group(cr)};
            paintShadow(layer, context, outline.get());
        } else {
            paintShadow(layer, context, body.get());
        }
    }
    cairo_set_source(cr, body.get());
    cairo_paint_with_alpha(cr, layer.opacity());
}

// The layer's own body and effects, without its position and transform.
void renderRoot(const Layer& layer, GraphicsContext& context) {
    if (layer.isHidden())
        return;
    GraphicsContext::StateSaver saved(context);
    // Undo the transform to the superlayer so renderTree draws in bounds space.
    if (auto inverse = layer.transformToSuperlayer().inverted())
        context.concatenate(*inverse);
    renderTree(layer, context);
}

} // namespace

void LayerRenderer::prepare(Layer& layer) {
    if (auto owner = layer.delegate())
        owner->layoutSublayers(layer);
    layer.displayIfNeeded();
    auto sublayers = layer.sublayers(); // a copy: drawing may change the tree
    for (const auto& sublayer : sublayers)
        prepare(*sublayer);
    if (layer.mask())
        prepare(*layer.mask());
}

void LayerRenderer::render(Layer& layer, GraphicsContext& context) {
    prepare(layer);
    renderRoot(layer, context);
}

void LayerRenderer::render(Layer& layer, GraphicsContext& context, double mediaTime) {
    prepare(layer);
    renderRoot(*layer.presentation(mediaTime), context);
}

graphics::Image LayerRenderer::image(Layer& layer, double scale, std::optional<double> mediaTime) {
    graphics::ImageRenderer renderer(layer.bounds().size, {.scale = scale});
    return renderer.image([&](GraphicsContext& context) {
        context.translateBy(-layer.bounds().origin.x, -layer.bounds().origin.y);
        if (mediaTime)
            render(layer, context, *mediaTime);
        else
            render(layer, context);
    });
}

} // namespace ui
