#pragma once

#include "platform/ui/layer/Layer.h"

#include <vector>

namespace ui {

// A layer that fills its bounds with a linear gradient along the line from
// startPoint to endPoint, given as fractions of the bounds (0, 0 top left;
// 1, 1 bottom right). Without locations the colours are spread evenly.
class PLATFORM_API GradientLayer : public Layer {
public:
    // A layer without colours, so it draws nothing until they are set; top to bottom.
    static std::shared_ptr<GradientLayer> create();
    std::shared_ptr<Layer> copyLayer() const override;

    // In order along the line; empty draws nothing.
    const std::vector<graphics::Color>& colors() const { return m_colors; }
    // Redrawn at the next display pass.
    void setColors(std::vector<graphics::Color> colors) {
        m_colors = std::move(colors);
        changed();
    }
    // Where along the line (0 to 1) each colour sits, one per colour; absent spreads them evenly.
    const std::optional<std::vector<double>>& locations() const { return m_locations; }
    // Absent spreads the colours evenly.
    void setLocations(std::optional<std::vector<double>> locations) {
        m_locations = std::move(locations);
        changed();
    }
    // Top centre (0.5, 0) by default.
    graphics::Point startPoint() const { return m_startPoint; }
    // A fraction of the bounds, not points.
    void setStartPoint(graphics::Point point) {
        m_startPoint = point;
        changed();
    }
    // Bottom centre (0.5, 1) by default.
    graphics::Point endPoint() const { return m_endPoint; }
    // A fraction of the bounds, not points.
    void setEndPoint(graphics::Point point) {
        m_endPoint = point;
        changed();
    }

    std::optional<AnimationValue> value(std::string_view keyPath) const override;
    bool setValue(std::string_view keyPath, const AnimationValue& value) override;
    void drawInContext(graphics::GraphicsContext& context) const override;
    std::optional<graphics::Rect> contentBounds() const override;

protected:
    GradientLayer() = default;
    // Copies every property; copyLayer() uses it.
    GradientLayer(const GradientLayer&) = default;

private:
    std::vector<graphics::Color> m_colors;
    std::optional<std::vector<double>> m_locations;
    graphics::Point m_startPoint{0.5, 0};
    graphics::Point m_endPoint{0.5, 1};
};

} // namespace ui
