/*
 * Implements the gradient layer: key-path access to startPoint and endPoint for animation, drawing
 * a linear gradient clipped to the bounds on top of the base layer's drawing, and widening the
 * content bounds to the whole bounds when there are colours. The points are fractions of the
 * bounds and are mapped to points only at draw time.
 */
#include "platform/ui/layer/GradientLayer.h"

#include "platform/graphics/LinearGradient.h"

namespace ui {

std::shared_ptr<GradientLayer> GradientLayer::create() {
    return std::shared_ptr<GradientLayer>(new GradientLayer);
}

std::shared_ptr<Layer> GradientLayer::copyLayer() const {
    return std::shared_ptr<GradientLayer>(new GradientLayer(*this));
}

std::optional<AnimationValue> GradientLayer::value(std::string_view keyPath) const {
    if (keyPath == "startPoint")
        return m_startPoint;
    if (keyPath == "endPoint")
        return m_endPoint;
    return Layer::value(keyPath);
}

bool GradientLayer::setValue(std::string_view keyPath, const AnimationValue& value) {
    if (keyPath == "startPoint" || keyPath == "endPoint") {
        // Only a Point value is accepted; any other variant type returns false and leaves the
        // layer unchanged.
        auto point = std::get_if<graphics::Point>(&value);
        if (!point)
            return false;
        (keyPath == "startPoint" ? m_startPoint : m_endPoint) = *point;
        return true;
    }
    return Layer::setValue(keyPath, value);
}

void GradientLayer::drawInContext(graphics::GraphicsContext& context) const {
    Layer::drawInContext(context);
    if (m_colors.empty())
        return;
    const graphics::Rect& box = bounds();
    // Maps fractions of the bounds to points: with bounds (10, 20, 100, 50), the default start
    // (0.5, 0) becomes (60, 20).
    auto at = [&](graphics::Point unit) {
        return graphics::Point{box.origin.x + unit.x * box.size.width,
                               box.origin.y + unit.y * box.size.height};
    };
    graphics::GraphicsContext::StateSaver saved(context);
    // The clip keeps the gradient inside the bounds, and the saver removes the clip afterwards.
    context.clip(box);
    context.drawLinearGradient(graphics::LinearGradient(m_colors, m_locations), at(m_startPoint),
                               at(m_endPoint));
}

std::optional<graphics::Rect> GradientLayer::contentBounds() const {
    auto drawn = Layer::contentBounds();
    if (!drawn || m_colors.empty())
        return drawn;
    // An empty rectangle from the base layer is replaced by the bounds rather than joined to them,
    // so its origin does not stretch the result. An absent result is returned unchanged.
    return drawn->isEmpty() ? bounds() : drawn->unionWith(bounds());
}

} // namespace ui
