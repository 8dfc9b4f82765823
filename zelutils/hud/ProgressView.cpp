/*
 * Draws a progress ring as two stroked arcs with a centred percentage label, and animates how far
 * the inner arc is drawn. Each draw rebuilds the layers and the label from the current frame and
 * colour through setupLayers. setProgress adds a retained stroke-end animation to the inner arc
 * and updates the label, whose text percentageText makes with its out-of-range cases clamped.
 */
#include "zelutils/hud/ProgressView.h"

#include "platform/graphics/Path.h"
#include "platform/ui/animation/BasicAnimation.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace zel {

std::shared_ptr<ProgressView> ProgressView::create(const graphics::Rect& frame) {
    auto view = adopt(new ProgressView);
    view->setFrame(frame);
    return view;
}

ProgressView::ProgressView() = default;

void ProgressView::draw(graphics::GraphicsContext& context, const graphics::Rect& rect) {
    View::draw(context, rect);
    setupLayers();
}

void ProgressView::setupLayers() {
    // A copy is walked because removing subviews changes the list being walked; the percentage
    // label is among them and is added back at the end.
    for (auto subview : std::vector(subviews()))
        subview->removeFromSuperview();
    layer()->setSublayers({});

    const double width = frame().width();
    const double height = frame().height();
    // From the top, a full turn clockwise back to the same point.
    constexpr double top = -std::numbers::pi / 2;
    constexpr double fullTurnFromTop = 3 * std::numbers::pi / 2;
    const graphics::Point center{width / 2, height / 2};

    m_layerCircle->setPath(graphics::Path::arc(center, width / 2, top, fullTurnFromTop, true));
    m_layerCircle->setFillColor(graphics::Color::clear());
    m_layerCircle->setLineWidth(3);
    m_layerCircle->setStrokeColor(m_color);

    // 5 inside the outer ring and 7 wide against the ring's 3.
    m_layerProgress->setPath(graphics::Path::arc(center, width / 2 - 5, top, fullTurnFromTop, true));
    m_layerProgress->setFillColor(graphics::Color::clear());
    m_layerProgress->setLineWidth(7);
    m_layerProgress->setStrokeColor(m_color);
    // The model stroke end stays 0 at every draw; the extent that is drawn comes from the
    // animation setProgress leaves on this layer.
    m_layerProgress->setStrokeEnd(0);

    layer()->addSublayer(m_layerCircle);
    layer()->addSublayer(m_layerProgress);

    m_labelPercentage->setFrame(bounds());
    m_labelPercentage->setTextColor(m_color);
    m_labelPercentage->setTextAlignment(ui::TextAlignment::center);
    addSubview(m_labelPercentage);
}

void ProgressView::setProgress(double progress, double duration) {
    auto animation = ui::BasicAnimation::create("strokeEnd");
    animation->duration = duration;
    animation->fromValue = m_progress;
    animation->toValue = progress;
    animation->fillMode = ui::FillMode::both;
    // Kept and filled after it ends, so the arc stays at toValue instead of falling back to the
    // model's 0.
    animation->isRemovedOnCompletion = false;
    m_layerProgress->addAnimation(*animation, "animation");
    m_progress = progress;
    m_labelPercentage->setText(percentageText(progress));
}

std::string percentageText(double progress) {
    const double hundredfold = std::trunc(progress * 100);
    std::int64_t percent = 0;
    // 2^63 as a double: the first value past the top of the range.
    constexpr double beyondTop = 9223372036854775808.0;
    // Converting NaN or a double outside the int64 range to an integer is undefined, so these
    // cases are settled before the cast; -2^63 itself is in range and goes to the cast.
    if (std::isnan(hundredfold))
        percent = 0;
    else if (hundredfold >= beyondTop)
        percent = std::numeric_limits<std::int64_t>::max();
    else if (hundredfold < -beyondTop)
        percent = std::numeric_limits<std::int64_t>::min();
    else
        percent = static_cast<std::int64_t>(hundredfold);
    return std::to_string(percent) + "%";
}

} // namespace zel
