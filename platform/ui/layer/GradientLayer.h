#pragma once

#include "platform/ui/layer/Layer.h"

#include <vector>

namespace ui {

// A layer that fills its bounds with a linear gradient along the line from
// startPoint to endPoint, given as fractions of the bounds (0, 0 top left;
// 1, 1 bottom right). Without locations the colours are spread evenly.
class PLATFORM_API GradientLayer : public Layer {
public:
    static std::shared_ptr<GradientLayer> create();
    std::shared_ptr<Layer> copyLayer() const override;

    const std::vector<graphics::Color>& colors() const { return m_colors; }
    void setColors(std::vector<graphics::Color> colors) { m_colors = std::move(colors); }
    const std::optional<std::vector<double>>& locations() const { return m_locations; }
    void setLocations(std::optional<std::vector<double>> locations) { m_locations = std::move(locations); }
    graphics::Point startPoint() const { return m_startPoint; }
    void setStartPoint(graphics::Point point) { m_startPoint = point; }
    graphics::Point endPoint() const { return m_endPoint; }
    void setEndPoint(graphics::Point point) { m_endPoint = point; }

    std::optional<AnimationValue> value(std::string_view keyPath) const override;
    bool setValue(std::string_view keyPath, const AnimationValue& value) override;
    void drawInContext(graphics::GraphicsContext& context) const override;

protected:
    GradientLayer() = default;
    GradientLayer(const GradientLayer&) = default;

private:
    std::vector<graphics::Color> m_colors;
    std::optional<std::vector<double>> m_locations;
    graphics::Point m_startPoint{0.5, 0};
    graphics::Point m_endPoint{0.5, 1};
};

} // namespace ui
