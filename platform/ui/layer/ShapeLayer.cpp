/*
 * Implements a path-drawing layer: it fills and then strokes, possibly trimmed, over the base
 * layer's drawing. It also gives animation access to its numeric and colour properties by key
 * path. Its content extent is widened for the stroke, so the ink LayerInk computes covers it.
 */
#include "platform/ui/layer/ShapeLayer.h"

#include <algorithm>

namespace ui {

std::shared_ptr<ShapeLayer> ShapeLayer::create() {
    // new is used because the constructor is protected and out of reach of make_shared.
    return std::shared_ptr<ShapeLayer>(new ShapeLayer);
}

std::shared_ptr<Layer> ShapeLayer::copyLayer() const {
    // The protected copy constructor copies every property, and the result is handed out as a
    // plain Layer.
    return std::shared_ptr<ShapeLayer>(new ShapeLayer(*this));
}

std::optional<std::vector<double>> ShapeLayer::lineDashPattern() const {
    // An empty pattern is how "no dashes" is stored, so setting an empty vector reads back as
    // none.
    if (m_style.dashPattern.empty())
        return std::nullopt;
    return m_style.dashPattern;
}

void ShapeLayer::setLineDashPattern(std::optional<std::vector<double>> pattern) {
    m_style.dashPattern = pattern.value_or(std::vector<double>{});
    changed();
}

std::optional<AnimationValue> ShapeLayer::value(std::string_view keyPath) const {
    if (keyPath == "strokeStart")
        return m_strokeStart;
    if (keyPath == "strokeEnd")
        return m_strokeEnd;
    if (keyPath == "lineWidth")
        return m_style.lineWidth;
    if (keyPath == "lineDashPhase")
        return m_style.dashPhase;
    if (keyPath == "miterLimit")
        return m_style.miterLimit;
    // An absent colour reports as a default-constructed Color, so an animation from it starts
    // there.
    if (keyPath == "fillColor")
        return m_fillColor.value_or(graphics::Color());
    if (keyPath == "strokeColor")
        return m_strokeColor.value_or(graphics::Color());
    return Layer::value(keyPath);
}

bool ShapeLayer::setValue(std::string_view keyPath, const AnimationValue& value) {
    auto number = std::get_if<double>(&value);
    auto color = std::get_if<graphics::Color>(&value);
    double* field = keyPath == "strokeStart"     ? &m_strokeStart
                    : keyPath == "strokeEnd"     ? &m_strokeEnd
                    : keyPath == "lineWidth"     ? &m_style.lineWidth
                    : keyPath == "lineDashPhase" ? &m_style.dashPhase
                    : keyPath == "miterLimit"    ? &m_style.miterLimit
                                                 : nullptr;
    if (field) {
        // A value of the wrong type is refused with false, and the field is left as it was.
        if (!number)
            return false;
        *field = *number;
        return true;
    }
    if (keyPath == "fillColor" || keyPath == "strokeColor") {
        if (!color)
            return false;
        (keyPath == "fillColor" ? m_fillColor : m_strokeColor) = *color;
        return true;
    }
    // Key paths not listed here fall through to the base layer.
    return Layer::setValue(keyPath, value);
}

void ShapeLayer::drawInContext(graphics::GraphicsContext& context) const {
    Layer::drawInContext(context);
    if (!m_path || m_path->isEmpty())
        return;
    if (m_fillColor && m_fillColor->alpha() > 0)
        context.fill(*m_path, *m_fillColor, m_fillRule);
    // The trim ends are clamped, so strokeStart 0.2 with strokeEnd 1.5 strokes from 0.2 to 1;
    // equal or crossed ends stroke nothing.
    const double from = std::clamp(m_strokeStart, 0.0, 1.0);
    const double to = std::clamp(m_strokeEnd, 0.0, 1.0);
    if (!m_strokeColor || m_strokeColor->alpha() <= 0 || m_style.lineWidth <= 0 || to <= from)
        return;
    // The full range strokes the path as it is, without trimming.
    if (from == 0 && to == 1)
        context.stroke(*m_path, *m_strokeColor, m_style);
    else
        context.stroke(m_path->trimmed(from, to), *m_strokeColor, m_style);
}

std::optional<graphics::Rect> ShapeLayer::contentBounds() const {
    auto drawn = Layer::contentBounds();
    // Without base bounds the extent stays unknown, which LayerInk treats as everywhere.
    if (!drawn || !m_path || m_path->isEmpty())
        return drawn;
    graphics::Rect shape = m_path->bounds();
    if (m_strokeColor && m_style.lineWidth > 0) {
        // A mitred corner reaches out up to the mitre limit times half the width.
        const double reach = m_style.lineWidth / 2 * std::max(1.0, m_style.miterLimit) + 1;
        // Example: a width of 7 and a mitre limit of 10 reach 3.5 × 10 + 1 = 36 points past the
        // path's bounds; a limit under 1 counts as 1.
        shape = shape.insetBy(-reach, -reach);
    }
    // An empty base rect is not joined, so it cannot stretch the extent to where it sits.
    return drawn->isEmpty() ? shape : drawn->unionWith(shape);
}

} // namespace ui
