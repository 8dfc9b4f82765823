/*
 * Works out, in a layer's bounds space, a rectangle that covers all the paint its tree can leave,
 * skipping layers by the same rules as the renderer. ofTree unions the layer's own ink with each
 * visible sublayer's ink, carried through that sublayer's transform and then the sublayer
 * transform, cuts the result at the bounds when masking, and then grows it by the shadow.
 * ofTreeInSuperlayer applies the layer's own transform on top, and the two recurse into each other
 * down the tree.
 */
#include "platform/ui/layer/LayerInk.h"

#include "platform/ui/layer/Layer.h"

namespace ui {

namespace {

void add(std::optional<graphics::Rect>& ink, const graphics::Rect& area) {
    // Empty areas are dropped, so a zero-size bounds cannot pull the union out toward its origin.
    if (area.isEmpty())
        return;
    ink = ink ? ink->unionWith(area) : area;
}

// Background, bitmap, own content and border, in the bounds space.
std::optional<graphics::Rect> ownInk(const Layer& layer) {
    std::optional<graphics::Rect> ink;
    const bool background = layer.backgroundColor() && layer.backgroundColor()->alpha() > 0;
    const bool border = layer.borderWidth() > 0 && layer.borderColor() && layer.borderColor()->alpha() > 0;
    if (background || border || layer.contents())
        add(ink, layer.bounds());
    // When contentBounds gives nothing, the layer's drawing could land anywhere, so it counts as
    // unbounded.
    if (auto content = layer.contentBounds())
        add(ink, *content);
    else
        add(ink, LayerInk::unbounded);
    return ink;
}

} // namespace

// Centred on the origin, from -1e7 to 1e7 on each axis.
const graphics::Rect LayerInk::unbounded{-1e7, -1e7, 2e7, 2e7};

bool LayerInk::hasShadow(const Layer& layer) {
    return layer.shadowOpacity() > 0 && layer.shadowColor() && layer.shadowColor()->alpha() > 0 &&
           !layer.masksToBounds();
}

graphics::AffineTransform LayerInk::sublayerSpace(const Layer& layer) {
    if (layer.sublayerTransform().isIdentity())
        return graphics::AffineTransform::identity();
    const double cx = layer.bounds().midX(), cy = layer.bounds().midY();
    return graphics::AffineTransform::translation(-cx, -cy)
        .concatenating(layer.sublayerTransform())
        .concatenating(graphics::AffineTransform::translation(cx, cy));
}

std::optional<graphics::Rect> LayerInk::ofTree(const Layer& layer) {
    // As the renderer: nothing of a hidden or transparent layer, nor of one
    // scaled to nothing.
    if (layer.isHidden() || layer.opacity() <= 0 || !layer.transformToSuperlayer().inverted())
        return std::nullopt;
    std::optional<graphics::Rect> ink = ownInk(layer);
    if (!layer.sublayers().empty() && layer.sublayerTransform().inverted()) {
        const graphics::AffineTransform toBounds = sublayerSpace(layer);
        for (const auto& sublayer : layer.sublayers()) {
            if (auto inner = ofTreeInSuperlayer(*sublayer))
                add(ink, toBounds.apply(*inner));
        }
    }
    // hasShadow is false for a layer that masks to bounds, so this cut and the shadow below never
    // both apply.
    if (ink && layer.masksToBounds())
        ink = ink->intersection(layer.bounds());
    if (ink && hasShadow(layer)) {
        // The blur spreads three standard deviations (half the radius each)
        // and a pixel more; the offset moves it.
        const double spread = 1.5 * std::abs(layer.shadowRadius()) + 2;
        // A shadow radius of 10 gives a spread of 17 on every side.
        graphics::Rect shadow = ink->offsetBy(layer.shadowOffset().width, layer.shadowOffset().height);
        // A shadow path replaces the tree's ink as the shadow's source, as the renderer fills that
        // path for the silhouette.
        if (layer.shadowPath())
            shadow = layer.shadowPath()->bounds().offsetBy(layer.shadowOffset().width,
                                                           layer.shadowOffset().height);
        add(ink, shadow.insetBy(-spread, -spread));
    }
    return ink;
}

std::optional<graphics::Rect> LayerInk::ofTreeInSuperlayer(const Layer& layer) {
    auto ink = ofTree(layer);
    if (!ink)
        return std::nullopt;
    return layer.transformToSuperlayer().apply(*ink);
}

} // namespace ui
