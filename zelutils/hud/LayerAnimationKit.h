#pragma once

// Shared pieces of the HUD's layer drawings: the circle path, the cubic
// timing curves, the endless repeat count and the add-with-phase step.

#include "platform/graphics/Color.h"
#include "platform/graphics/Path.h"
#include "platform/ui/animation/Animation.h"
#include "platform/ui/animation/MediaTimingFunction.h"
#include "platform/ui/layer/Layer.h"
#include "platform/ui/layer/ShapeLayer.h"

#include <limits>
#include <memory>
#include <numbers>

namespace zel::hudkit {

// "Forever" for the indicators: the largest finite count rather than
// infinity, so the animation still has a (very distant) end.
inline constexpr float endlessRepeatCount = std::numeric_limits<float>::max();
inline constexpr const char* animationKey = "animation";

// Quick out, slight overshoot back: the pulse of dots and bars.
inline ui::MediaTimingFunction pulseCurve() {
    return ui::MediaTimingFunction(0.2f, 0.68f, 0.18f, 1.08f);
}
// Gentle start, soft end: the ripples.
inline ui::MediaTimingFunction rippleCurve() {
    return ui::MediaTimingFunction(0.21f, 0.53f, 0.56f, 0.8f);
}
// Slow start, fast middle: the stroke of the spinning arc.
inline ui::MediaTimingFunction strokeCurve() {
    return ui::MediaTimingFunction(0.4f, 0.0f, 0.2f, 1.0f);
}

inline graphics::Path circle(double centerX, double centerY, double radius) {
    return graphics::Path::arc({centerX, centerY}, radius, 0, 2 * std::numbers::pi, false);
}

inline std::shared_ptr<ui::ShapeLayer> filledShape(const graphics::Rect& frame, graphics::Path path,
                                                   const graphics::Color& color) {
    auto layer = ui::ShapeLayer::create();
    layer->setFrame(frame);
    layer->setPath(std::move(path));
    layer->setFillColor(color);
    layer->setStrokeColor(std::nullopt);
    layer->setBackgroundColor(std::nullopt);
    return layer;
}

inline std::shared_ptr<ui::ShapeLayer> strokedShape(const graphics::Rect& frame, graphics::Path path,
                                                    const graphics::Color& color, double lineWidth) {
    auto layer = ui::ShapeLayer::create();
    layer->setFrame(frame);
    layer->setPath(std::move(path));
    layer->setFillColor(std::nullopt);
    layer->setStrokeColor(color);
    layer->setBackgroundColor(std::nullopt);
    layer->setLineWidth(lineWidth);
    return layer;
}

// Runs forever and stays on the layer.
inline void makeEndless(ui::Animation& animation, float repeatCount = endlessRepeatCount) {
    animation.repeatCount = repeatCount;
    animation.isRemovedOnCompletion = false;
}

// The layer copies the animation when it is added, so one configured
// animation serves every layer, each with its own begin time.
inline void addWithBeginTime(ui::Layer& layer, ui::Animation& animation, double beginTime) {
    animation.beginTime = beginTime;
    layer.addAnimation(animation, animationKey);
}

} // namespace zel::hudkit
