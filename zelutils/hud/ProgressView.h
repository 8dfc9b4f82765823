#pragma once

#include "platform/graphics/Color.h"
#include "platform/ui/controls/label/Label.h"
#include "platform/ui/layer/ShapeLayer.h"
#include "platform/ui/view/View.h"
#include "zelutils/Export.h"

#include <memory>
#include <string>

namespace zel {

// The HUD's progress ring: a thin outer ring, a thick arc inside it that runs
// clockwise from the top to the progress, and the percentage in the middle.
// The layers are rebuilt at every draw from the view's size and colour.
//
//     auto ring = ProgressView::create();
//     ring->setColor(graphics::Color::lightGray());
//     ring->setFrame({0, 0, 70, 70});
//     ring->setProgress(0.4, 0.2); // the arc grows from 0 to 0.4 over 0.2 s; the label reads "40%"
class ZEL_API ProgressView : public ui::View {
public:
    // A ring at 0 in `frame`; the layers appear at its first draw.
    static std::shared_ptr<ProgressView> create(const graphics::Rect& frame = {});

    // The colour of the ring, the arc and the label.
    const graphics::Color& color() const { return m_color; }
    // Takes effect at the next setupLayers() or draw.
    void setColor(const graphics::Color& color) { m_color = color; }
    // The last value given to setProgress.
    double progress() const { return m_progress; }

    // Animates the arc from the last value given (not from what is drawn at the
    // moment) to `progress` over `duration` seconds and shows its percentage.
    void setProgress(double progress, double duration);
    // Replaces the subviews and sublayers with the ring, the arc and the label,
    // sized to the frame.
    void setupLayers();

    // The thin outer ring (none before the first setupLayers()).
    const std::shared_ptr<ui::ShapeLayer>& layerCircle() const { return m_layerCircle; }
    // The arc that shows the progress.
    const std::shared_ptr<ui::ShapeLayer>& layerProgress() const { return m_layerProgress; }
    // The percentage in the middle.
    const std::shared_ptr<ui::Label>& labelPercentage() const { return m_labelPercentage; }

    void draw(graphics::GraphicsContext& context, const graphics::Rect& rect) override;

protected:
    ProgressView();

private:
    graphics::Color m_color = graphics::Color::systemBackground();
    double m_progress = 0;
    std::shared_ptr<ui::ShapeLayer> m_layerCircle = ui::ShapeLayer::create();
    std::shared_ptr<ui::ShapeLayer> m_layerProgress = ui::ShapeLayer::create();
    std::shared_ptr<ui::Label> m_labelPercentage = ui::Label::create();
};

// The percentage text of a progress value: the hundredfold truncated toward
// zero, then "%" (0.999 gives "99%", 1.5 gives "150%"). Hundredfolds beyond
// the 64-bit integer range give its nearest end; not a number gives "0%".
ZEL_API std::string percentageText(double progress);

} // namespace zel
