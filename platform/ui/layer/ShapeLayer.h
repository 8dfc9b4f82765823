#pragma once

#include "platform/graphics/Path.h"
#include "platform/graphics/StrokeStyle.h"
#include "platform/ui/layer/Layer.h"

namespace ui {

// A layer that fills and strokes a path in its bounds space. strokeStart and
// strokeEnd (fractions of the path's length) trim what the stroke draws; the
// fill always covers the whole path.
//
//     auto ring = ShapeLayer::create();
//     ring->setPath(graphics::Path::arc({35, 35}, 30, -pi / 2, 3 * pi / 2, true));
//     ring->setFillColor(std::nullopt);
//     ring->setStrokeColor(graphics::Color::white());
//     ring->setLineWidth(7);
//     ring->setStrokeEnd(0.25);
class PLATFORM_API ShapeLayer : public Layer {
public:
    // A layer with no path, so it draws nothing until one is set; filled black, not stroked.
    static std::shared_ptr<ShapeLayer> create();
    std::shared_ptr<Layer> copyLayer() const override;

    // The outline drawn, in the layer's coordinates; absent draws nothing.
    const std::optional<graphics::Path>& path() const { return m_path; }
    // Redrawn at the next display pass.
    void setPath(std::optional<graphics::Path> path) {
        m_path = std::move(path);
        changed();
    }
    // Opaque black by default; absent leaves the inside unpainted.
    const std::optional<graphics::Color>& fillColor() const { return m_fillColor; }
    // Absent fills nothing (stroke-only shapes).
    void setFillColor(std::optional<graphics::Color> color) {
        m_fillColor = color;
        changed();
    }
    // Which parts of a self-crossing path are inside; non-zero by default.
    graphics::FillRule fillRule() const { return m_fillRule; }
    // Changes which parts of the path are filled.
    void setFillRule(graphics::FillRule rule) {
        m_fillRule = rule;
        changed();
    }
    // Absent (the default) strokes nothing.
    const std::optional<graphics::Color>& strokeColor() const { return m_strokeColor; }
    // Absent turns the stroke off.
    void setStrokeColor(std::optional<graphics::Color> color) {
        m_strokeColor = color;
        changed();
    }
    // The stroke's width in points.
    double lineWidth() const { return m_style.lineWidth; }
    // Changes the stroke's width.
    void setLineWidth(double width) {
        m_style.lineWidth = width;
        changed();
    }
    // How open ends of the stroke are drawn.
    graphics::LineCap lineCap() const { return m_style.lineCap; }
    // Changes how open ends are drawn.
    void setLineCap(graphics::LineCap cap) {
        m_style.lineCap = cap;
        changed();
    }
    // How corners of the stroke are drawn.
    graphics::LineJoin lineJoin() const { return m_style.lineJoin; }
    // Changes how corners are drawn.
    void setLineJoin(graphics::LineJoin join) {
        m_style.lineJoin = join;
        changed();
    }
    // How far a mitred corner may reach before it is bevelled instead.
    double miterLimit() const { return m_style.miterLimit; }
    // Changes the mitre limit.
    void setMiterLimit(double limit) {
        m_style.miterLimit = limit;
        changed();
    }
    // Painted and unpainted lengths in turn; none (or empty) strokes a solid line.
    std::optional<std::vector<double>> lineDashPattern() const;
    // Absent or empty draws a solid line.
    void setLineDashPattern(std::optional<std::vector<double>> pattern);
    // How far into the dash pattern the stroke starts.
    double lineDashPhase() const { return m_style.dashPhase; }
    // Shifts the dashes along the path (animatable, for marching ants).
    void setLineDashPhase(double phase) {
        m_style.dashPhase = phase;
        changed();
    }
    // Where along the path (0 to 1) the stroke begins; 0 by default.
    double strokeStart() const { return m_strokeStart; }
    // Animatable: with strokeEnd it draws part of the path.
    void setStrokeStart(double fraction) {
        m_strokeStart = fraction;
        changed();
    }
    // Where along the path (0 to 1) the stroke ends; 1 by default.
    double strokeEnd() const { return m_strokeEnd; }
    // Animatable: growing it from 0 draws the path on.
    void setStrokeEnd(double fraction) {
        m_strokeEnd = fraction;
        changed();
    }

    std::optional<AnimationValue> value(std::string_view keyPath) const override;
    bool setValue(std::string_view keyPath, const AnimationValue& value) override;
    void drawInContext(graphics::GraphicsContext& context) const override;
    std::optional<graphics::Rect> contentBounds() const override;

protected:
    ShapeLayer() = default;
    // Copies every property; copyLayer() uses it.
    ShapeLayer(const ShapeLayer&) = default;

private:
    std::optional<graphics::Path> m_path;
    std::optional<graphics::Color> m_fillColor = graphics::Color(0, 0, 0, 1);
    graphics::FillRule m_fillRule = graphics::FillRule::nonZero;
    std::optional<graphics::Color> m_strokeColor;
    graphics::StrokeStyle m_style;
    double m_strokeStart = 0;
    double m_strokeEnd = 1;
};

} // namespace ui
