/*
 * Draws the HUD's stroked result icons. A fixed table gives each icon its polylines and one stroke
 * duration. buildAnimatedIcon scales the points to the host, makes one shape layer per stroke and
 * starts a shared strokeEnd animation on each, with begin times a quarter second apart. Both
 * coordinates are scaled by the width, so the drawing expects a square host.
 */
#include "zelutils/hud/AnimatedIconBuilder.h"

#include "platform/ui/animation/BasicAnimation.h"
#include "platform/ui/animation/MediaClock.h"
#include "zelutils/hud/LayerAnimationKit.h"

#include <initializer_list>
#include <vector>

namespace zel {

namespace {

using graphics::Point;

struct IconStrokes {
    // Each stroke is an open polyline, its points as fractions of the width.
    std::vector<std::vector<Point>> strokes;
    // Seconds each stroke takes to draw. The gap between stroke starts stays a fixed 0.25 s
    // whatever this value is.
    double strokeDuration;
};

// The check is one three-point stroke, and the cross and the plus are two two-point strokes each.
// A value outside the enum gives no strokes, so nothing is drawn.
IconStrokes strokesOf(AnimatedIcon icon) {
    switch (icon) {
    case AnimatedIcon::succeed:
        return {{{{0.15, 0.5}, {0.5, 0.8}, {1.0, 0.25}}}, 0.25};
    case AnimatedIcon::failed:
        return {{{{0.15, 0.15}, {0.85, 0.85}}, {{0.15, 0.85}, {0.85, 0.15}}}, 0.15};
    case AnimatedIcon::added:
        return {{{{0.1, 0.5}, {0.9, 0.5}}, {{0.5, 0.1}, {0.5, 0.9}}}, 0.15};
    }
    return {};
}

} // namespace

void buildAnimatedIcon(AnimatedIcon icon, ui::View& host, const graphics::Color& color, bool delayed) {
    const double now = ui::MediaClock::now();
    const double width = host.frame().width();
    const double start = delayed ? 0.25 : 0;
    const IconStrokes drawing = strokesOf(icon);

    // One animation serves every stroke. The forwards fill, with removal switched off, holds
    // strokeEnd at 1 once it finishes, so the icon stays drawn.
    auto draw = ui::BasicAnimation::create("strokeEnd");
    draw->fromValue = 0.0;
    draw->toValue = 1.0;
    draw->duration = drawing.strokeDuration;
    draw->fillMode = ui::FillMode::forwards;
    draw->isRemovedOnCompletion = false;

    for (std::size_t index = 0; index < drawing.strokes.size(); ++index) {
        graphics::Path path;
        const auto& points = drawing.strokes[index];
        // For a 70-point host, the check's first point (0.15, 0.5) lands at (10.5, 35) and its
        // last point (1.0, 0.25) at (70, 17.5).
        path.move({points.front().x * width, points.front().y * width});
        for (std::size_t i = 1; i < points.size(); ++i)
            path.addLine({points[i].x * width, points[i].y * width});

        auto layer = ui::ShapeLayer::create();
        layer->setPath(std::move(path));
        layer->setFillColor(graphics::Color::clear());
        layer->setStrokeColor(color);
        layer->setLineWidth(9);
        layer->setLineCap(graphics::LineCap::round);
        layer->setLineJoin(graphics::LineJoin::round);
        // The model value 0 keeps the stroke hidden until its begin time, because the forwards
        // fill holds only the end value and not the start.
        layer->setStrokeEnd(0);
        // The second stroke follows the first a quarter second later.
        hudkit::addWithBeginTime(*layer, *draw, now + start + 0.25 * static_cast<double>(index));
        host.layer()->addSublayer(layer);
    }
}

} // namespace zel
