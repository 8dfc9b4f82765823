/*
 * Renders a layer tree into a kept ImageContext and redraws only the device-pixel areas that
 * LayerDamage reports as changed since the last frame. draw first recreates the canvas and forgets
 * the damage when the size or scale changes. It then takes the tree's presentation at the media
 * time and, for each area, clears it and renders the presentation clipped to that area.
 * areasToDraw falls back to the whole frame when there is no damage comparison, or when the
 * changed areas cover more than half the frame.
 */
#include "platform/ui/layer/FrameRenderer.h"

#include "platform/ui/layer/Layer.h"
#include "platform/ui/layer/LayerRenderer.h"

#include <cmath>

namespace ui {

namespace {

// Past this share of the frame one pass over all of it costs less than
// passes over the parts.
constexpr double wholeFrameShare = 0.5;

double area(const graphics::Rect& rect) {
    return rect.width() * rect.height();
}

} // namespace

void FrameRenderer::redrawAll() {
    m_damage.forget();
}

std::vector<graphics::Rect> FrameRenderer::areasToDraw(const Layer& root, const Layer& presentation,
                                                       double mediaTime) {
    // draw has already checked that the canvas and its pixels exist before calling this.
    const graphics::PixelBuffer& pixels = *m_canvas->drawnPixels();
    const graphics::Rect whole{0, 0, static_cast<double>(pixels.width()),
                               static_cast<double>(pixels.height())};
    auto damage = m_damage.compare(root, presentation, mediaTime);
    // With no comparison, such as right after forget(), the whole frame is drawn.
    if (!damage)
        return {whole};
    const double scale = m_canvas->scale();
    const graphics::Point origin = root.bounds().origin;
    std::vector<graphics::Rect> areas;
    double covered = 0;
    for (const graphics::Rect& changed : *damage) {
        // A pixel more around it for edges that antialiasing softens.
        const graphics::Rect device =
            graphics::Rect{(changed.minX() - origin.x) * scale, (changed.minY() - origin.y) * scale,
                           changed.width() * scale, changed.height() * scale}
                .insetBy(-1, -1)
                .integral();
        // Areas falling wholly outside the bitmap are dropped, and the rest are cut to it.
        if (auto inside = device.intersection(whole)) {
            areas.push_back(*inside);
            covered += area(*inside);
        }
    }
    // Overlapping areas are counted twice, so covered can overstate the share. Past half of the
    // frame, one whole pass is used instead.
    if (covered > wholeFrameShare * area(whole))
        return {whole};
    return areas;
}

FrameRenderer::Frame FrameRenderer::draw(Layer& root, double scale, double mediaTime) {
    LayerRenderer::prepare(root);
    const graphics::Size size = root.bounds().size;
    // A new canvas starts blank, so the old damage must be forgotten; the first frame on it is
    // then drawn whole.
    if (!m_canvas || m_canvas->size() != size || m_canvas->scale() != scale) {
        m_canvas.reset();
        m_damage.forget();
        m_canvas = graphics::ImageContext::create(size, scale);
    }
    if (!m_canvas || !m_canvas->drawnPixels())
        return {};
    auto presentation = root.presentation(mediaTime);
    Frame frame;
    frame.redrawn = areasToDraw(root, *presentation, mediaTime);
    graphics::GraphicsContext& context = m_canvas->context();
    for (const graphics::Rect& device : frame.redrawn) {
        // The state is restored after each area, so one area's clip and transform don't carry over
        // to the next.
        graphics::GraphicsContext::StateSaver saved(context);
        // An identity transform makes the clip and clear work in device pixels. The scale and
        // translation that follow make the tree draw in points from its own origin.
        context.setTransform(graphics::AffineTransform::identity());
        context.clip(device);
        context.clear(device);
        context.setTransform(graphics::AffineTransform::scale(scale, scale));
        context.translateBy(-root.bounds().origin.x, -root.bounds().origin.y);
        LayerRenderer::renderPresentation(*presentation, context);
    }
    frame.pixels = m_canvas->drawnPixels();
    return frame;
}

} // namespace ui
