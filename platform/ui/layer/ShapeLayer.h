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
    static std::shared_ptr<ShapeLayer> create();
    std::shared_ptr<Layer> copyLayer() const override;

    const std::optional<graphics::Path>& path() const { return m_path; }
    void setPath(std::optional<graphics::Path> path) { m_path = std::move(path); }
    const std::optional<graphics::Color>& fillColor() const { return m_fillColor; }
    void setFillColor(std::optional<graphics::Color> color) { m_fillColor = color; }
    graphics::FillRule fillRule() const { return m_fillRule; }
    void setFillRule(graphics::FillRule rule) { m_fillRule = rule; }
    const std::optional<graphics::Color>& strokeColor() const { return m_strokeColor; }
    void setStrokeColor(std::optional<graphics::Color> color) { m_strokeColor = color; }
    double lineWidth() const { return m_style.lineWidth; }
    void setLineWidth(double width) { m_style.lineWidth = width; }
    graphics::LineCap lineCap() const { return m_style.lineCap; }
    void setLineCap(graphics::LineCap cap) { m_style.lineCap = cap; }
    graphics::LineJoin lineJoin() const { return m_style.lineJoin; }
    void setLineJoin(graphics::LineJoin join) { m_style.lineJoin = join; }
    double miterLimit() const { return m_style.miterLimit; }
    void setMiterLimit(double limit) { m_style.miterLimit = limit; }
    // Painted and unpainted lengths in turn; none (or empty) strokes a solid line.
    std::optional<std::vector<double>> lineDashPattern() const;
    void setLineDashPattern(std::optional<std::vector<double>> pattern);
    double lineDashPhase() const { return m_style.dashPhase; }
    void setLineDashPhase(double phase) { m_style.dashPhase = phase; }
    double strokeStart() const { return m_strokeStart; }
    void setStrokeStart(double fraction) { m_strokeStart = fraction; }
    double strokeEnd() const { return m_strokeEnd; }
    void setStrokeEnd(double fraction) { m_strokeEnd = fraction; }

    std::optional<AnimationValue> value(std::string_view keyPath) const override;
    bool setValue(std::string_view keyPath, const AnimationValue& value) override;
    void drawInContext(graphics::GraphicsContext& context) const override;

protected:
    ShapeLayer() = default;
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
