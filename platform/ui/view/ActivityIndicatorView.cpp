/*
 * Draws a twelve-spoke spinner and turns it by stepping the layer's rotation through twelve
 * discrete angles. startAnimating and stopAnimating each change state once, switching the flag,
 * the "spin" animation and, when hidesWhenStopped is set, visibility.
 */
#include "platform/ui/view/ActivityIndicatorView.h"

#include "platform/ui/animation/KeyframeAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

// Animation and drawing share this count, so each rotation step of 2π/12 = 30° lands exactly on a
// spoke.
constexpr int spokes = 12;

} // namespace

std::shared_ptr<ActivityIndicatorView> ActivityIndicatorView::create(Style style) {
    auto view = adopt(new ActivityIndicatorView(style));
    const graphics::Size size = view->intrinsicContentSize();
    view->setFrame({{0, 0}, size});
    // The view starts hidden because it is not animating yet.
    view->setHidden(true);
    return view;
}

graphics::Size ActivityIndicatorView::intrinsicContentSize() const {
    return m_style == Style::large ? graphics::Size{37, 37} : graphics::Size{20, 20};
}

void ActivityIndicatorView::setColor(graphics::Color color) {
    m_color = color;
    setNeedsDisplay();
}

void ActivityIndicatorView::setHidesWhenStopped(bool hides) {
    m_hidesWhenStopped = hides;
    // While animating, the new setting takes effect only when stopAnimating runs.
    if (!m_animating)
        setHidden(hides);
}

void ActivityIndicatorView::startAnimating() {
    // A second start adds no second animation.
    if (m_animating)
        return;
    m_animating = true;
    setHidden(false);
    // One spoke's turn at a time, a full turn a second, for ever.
    auto spin = KeyframeAnimation::create("transform.rotation");
    for (int step = 0; step < spokes; ++step)
        spin->values.push_back(2 * std::numbers::pi * step / spokes);
    spin->calculationMode = KeyframeAnimation::CalculationMode::discrete;
    spin->duration = 1;
    spin->repeatCount = Animation::repeatForever;
    spin->isRemovedOnCompletion = false;
    layer()->addAnimation(*spin, "spin");
}

void ActivityIndicatorView::stopAnimating() {
    if (!m_animating)
        return;
    m_animating = false;
    // Uses the same key that startAnimating added under.
    layer()->removeAnimation("spin");
    if (m_hidesWhenStopped)
        setHidden(true);
}

void ActivityIndicatorView::draw(graphics::GraphicsContext& context, const graphics::Rect& rect) {
    // The spinner keeps its style's size, centred, in a larger view.
    const double side = std::min({rect.width(), rect.height(), intrinsicContentSize().width});
    const double outer = side / 2, inner = side * 0.25;
    graphics::StrokeStyle style;
    style.lineWidth = side * 0.09;
    style.lineCap = graphics::LineCap::round;
    for (int i = 0; i < spokes; ++i) {
        // Subtracting π/2 makes spoke 0 point along negative y, since cos gives 0 and sin gives
        // −1.
        const double angle = 2 * std::numbers::pi * i / spokes - std::numbers::pi / 2;
        const double c = std::cos(angle), s = std::sin(angle);
        // The line is pulled in by half its width so the round cap ends at the outer radius.
        const double inset = style.lineWidth / 2;
        graphics::Path spoke;
        spoke.move({rect.midX() + c * inner, rect.midY() + s * inner});
        spoke.addLine({rect.midX() + c * (outer - inset), rect.midY() + s * (outer - inset)});
        // The leading spoke is solid; the ones behind it fade out.
        const double alpha = 1.0 - 0.7 * ((spokes - i) % spokes) / double(spokes - 1);
        context.stroke(spoke, m_color.withAlphaComponent(m_color.alpha() * alpha), style);
    }
}

} // namespace ui
