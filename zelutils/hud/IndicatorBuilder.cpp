/*
 * Builds the HUD's drawn indicator animations. buildIndicator packs the host's size and layer, the
 * colour and a single media-time reading into a Canvas, then hands it to one builder per animation
 * type. Each builder configures one animation, usually endless, and attaches it to one or more
 * shape layers, giving each layer a begin time offset from that reading. A negative offset starts
 * a layer part-way through its cycle, so staggered dots or bars are already out of step on the
 * first frame. A positive offset holds the layer back.
 */
#include "zelutils/hud/IndicatorBuilder.h"

#include "platform/ui/animation/AnimationGroup.h"
#include "platform/ui/animation/BasicAnimation.h"
#include "platform/ui/animation/KeyframeAnimation.h"
#include "platform/ui/animation/MediaClock.h"
#include "zelutils/hud/LayerAnimationKit.h"

#include <algorithm>
#include <cmath>

namespace zel {

namespace {

using namespace hudkit;
using graphics::Color;
using graphics::Path;
using graphics::Rect;
using ui::AnimationGroup;
using ui::BasicAnimation;
using ui::KeyframeAnimation;
using ui::MediaTimingFunction;

constexpr double pi = std::numbers::pi;

// What every builder starts from: the host's size, its layer and "now".
struct Canvas {
    double width;
    double height;
    // These are references to the host's layer and the caller's colour, so a Canvas is only valid
    // during one buildIndicator call.
    ui::Layer& layer;
    const Color& color;
    double now;
};

// Key times and values are paired by index, and every call here passes two lists of the same
// length.
std::shared_ptr<KeyframeAnimation> keyframes(const char* keyPath, std::vector<double> keyTimes,
                                             std::vector<double> values, double duration) {
    auto animation = KeyframeAnimation::create(keyPath);
    animation->keyTimes = std::move(keyTimes);
    animation->values.assign(values.begin(), values.end());
    animation->duration = duration;
    return animation;
}

std::shared_ptr<BasicAnimation> basic(const char* keyPath, double from, double to, double duration) {
    auto animation = BasicAnimation::create(keyPath);
    animation->fromValue = from;
    animation->toValue = to;
    animation->duration = duration;
    return animation;
}

// A null timing assigns no curve to the group itself, leaving each member's own timing function to
// shape its motion.
std::shared_ptr<AnimationGroup> group(std::vector<std::shared_ptr<ui::Animation>> members, double duration,
                                      std::optional<MediaTimingFunction> timing) {
    auto animation = AnimationGroup::create();
    animation->animations = std::move(members);
    animation->duration = duration;
    animation->timingFunction = timing;
    return animation;
}

void horizontalCirclesPulse(const Canvas& canvas) {
    const double spacing = 3;
    // A 60 x 60 host gives 18-point dots at x 0, 21 and 42, centred vertically at y 21, with 3
    // points between them.
    const double size = (canvas.width - spacing * 2) / 3;
    auto pulse = keyframes("transform.scale", {0, 0.5, 1}, {1, 0.3, 1}, 1);
    pulse->timingFunctions = {pulseCurve(), pulseCurve()};
    makeEndless(*pulse);
    // Each dot runs 0.12 s ahead of the next, so the shrink travels across the row.
    const double phases[] = {-0.36, -0.24, -0.12};
    for (int i = 0; i < 3; ++i) {
        auto dot = filledShape({(size + spacing) * i, (canvas.height - size) / 2, size, size},
                               circle(size / 2, size / 2, size / 2), canvas.color);
        addWithBeginTime(*dot, *pulse, canvas.now + phases[i]);
        canvas.layer.addSublayer(dot);
    }
}

void lineScaling(const Canvas& canvas) {
    // A 60-wide host gives bars 6.67 wide at x 0, 13.3, 26.7, 40 and 53.3. Five bars and four gaps
    // of one bar width fill nine widths, which is the whole host.
    const double barWidth = canvas.width / 9;
    // The path limits the radius to half the bar's width: fully rounded ends.
    const Path bar = Path::roundedRect({0, 0, barWidth, canvas.height}, canvas.width / 2);
    auto stretch = keyframes("transform.scale.y", {0, 0.5, 1}, {1, 0.4, 1}, 1);
    stretch->timingFunctions = {pulseCurve(), pulseCurve()};
    makeEndless(*stretch);
    const double phases[] = {-0.5, -0.4, -0.3, -0.2, -0.1};
    for (int i = 0; i < 5; ++i) {
        auto line = filledShape({barWidth * 2 * i, 0, barWidth, canvas.height}, bar, canvas.color);
        addWithBeginTime(*line, *stretch, canvas.now + phases[i]);
        canvas.layer.addSublayer(line);
    }
}

// One disc grows from nothing while fading out, once a second. It is added without a begin time,
// so it starts at once.
void singleCirclePulse(const Canvas& canvas) {
    auto pulse = group({basic("transform.scale", 0, 1, 1), basic("opacity", 1, 0, 1)}, 1,
                       MediaTimingFunction(MediaTimingFunction::Name::easeInEaseOut));
    makeEndless(*pulse);
    auto disc = filledShape({0, 0, canvas.width, canvas.height},
                            circle(canvas.width / 2, canvas.height / 2, canvas.width / 2), canvas.color);
    disc->addAnimation(*pulse, animationKey);
    canvas.layer.addSublayer(disc);
}

void multipleCirclePulse(const Canvas& canvas) {
    auto pulse = group({basic("transform.scale", 0, 1, 1), keyframes("opacity", {0, 0.05, 1}, {0, 1, 0}, 1)},
                       1, MediaTimingFunction(MediaTimingFunction::Name::linear));
    makeEndless(*pulse);
    // These offsets are positive, so the second and third discs start 0.3 s and 0.6 s late.
    const double phases[] = {0, 0.3, 0.6};
    for (int i = 0; i < 3; ++i) {
        auto disc = filledShape({0, 0, canvas.width, canvas.height},
                                circle(canvas.width / 2, canvas.height / 2, canvas.width / 2), canvas.color);
        // Until its begin time a disc shows its model opacity. Zero keeps the late discs from
        // appearing as full discs before their pulse starts.
        disc->setOpacity(0);
        addWithBeginTime(*disc, *pulse, canvas.now + phases[i]);
        canvas.layer.addSublayer(disc);
    }
}

// The ring shared by both ripples: its scale and opacity run over `duration`.
std::shared_ptr<AnimationGroup> ripple(double fromScale, double duration) {
    // Scale reaches full size at 70 % of the duration. Opacity falls to 0.7 by then and to 0 at
    // the end.
    auto scale = keyframes("transform.scale", {0, 0.7}, {fromScale, 1}, duration);
    scale->timingFunction = rippleCurve();
    auto opacity = keyframes("opacity", {0, 0.7, 1}, {1, 0.7, 0}, duration);
    opacity->timingFunctions = {rippleCurve(), rippleCurve()};
    auto both = group({scale, opacity}, duration, std::nullopt);
    makeEndless(*both);
    return both;
}

std::shared_ptr<ui::ShapeLayer> ring(const Canvas& canvas) {
    // The stroke is 3 points wide and centred on the host-sized circle.
    return strokedShape({0, 0, canvas.width, canvas.height},
                        circle(canvas.width / 2, canvas.height / 2, canvas.width / 2), canvas.color, 3);
}

void singleCircleScaleRipple(const Canvas& canvas) {
    auto layer = ring(canvas);
    // A single ring from a tenth of its size, once a second, starting at once.
    layer->addAnimation(*ripple(0.1, 1), animationKey);
    canvas.layer.addSublayer(layer);
}

void multipleCircleScaleRipple(const Canvas& canvas) {
    // Three rings grow from a point over 1.25 s. A single group is shared: each add copies it with
    // the next begin time, 0.2 s apart.
    auto animation = ripple(0, 1.25);
    const double phases[] = {0, 0.2, 0.4};
    for (int i = 0; i < 3; ++i) {
        auto layer = ring(canvas);
        addWithBeginTime(*layer, *animation, canvas.now + phases[i]);
        canvas.layer.addSublayer(layer);
    }
}

// Positions of eight cells of `size` on a circle of offset `radius`, a
// quarter-turn apart from the +x axis (angle i · pi/4).
Rect orbitCell(int index, double radius, double size) {
    // The cell's corner lies on a circle of `radius` around (radius, radius). When radius is
    // (width − size) / 2, the cell centres lie on a circle around the host's centre. With radius
    // 20 and size 20, cell 0 sits at (40, 20) and cell 2 at (20, 40).
    const double angle = index * pi / 4;
    return {radius * (std::cos(angle) + 1), radius * (std::sin(angle) + 1), size, size};
}

void circleSpinFade(const Canvas& canvas) {
    // For width 60, each dot is 13.71 points and the orbit offset is 23.14.
    const double size = (canvas.width - 12) / 3.5;
    const double radius = (canvas.width - size) / 2;
    auto fade = group({keyframes("transform.scale", {0, 0.5, 1}, {1, 0.4, 1}, 1),
                       keyframes("opacity", {0, 0.5, 1}, {1, 0.3, 1}, 1)},
                      1, MediaTimingFunction(MediaTimingFunction::Name::linear));
    makeEndless(*fade);
    // Offsets step by 0.12 s, so each dot's cycle leads the next one's and the fade runs round the
    // circle. Dot 7 starts its cycle now.
    const double phases[] = {-0.84, -0.72, -0.60, -0.48, -0.36, -0.24, -0.12, 0};
    for (int i = 0; i < 8; ++i) {
        auto dot =
            filledShape(orbitCell(i, radius, size), circle(size / 2, size / 2, size / 2), canvas.color);
        addWithBeginTime(*dot, *fade, canvas.now + phases[i]);
        canvas.layer.addSublayer(dot);
    }
}

void lineSpinFade(const Canvas& canvas) {
    // For a 60 x 60 host the bars are 9.6 x 18, each cell is an 18-point square and the orbit
    // offset is 21.
    const double barWidth = (canvas.width - 12) / 5;
    const double barHeight = (canvas.height - 6) / 3;
    const double cell = std::max(barWidth, barHeight);
    const double radius = canvas.width / 2 - cell / 2;
    const Path bar = Path::roundedRect({0, 0, barWidth, barHeight}, barWidth / 2);
    const MediaTimingFunction easeInOut(MediaTimingFunction::Name::easeInEaseOut);
    auto fade = keyframes("opacity", {0, 0.5, 1}, {1, 0.3, 1}, 1.2);
    fade->timingFunctions = {easeInOut, easeInOut};
    makeEndless(*fade);
    const double phases[] = {-0.96, -0.84, -0.72, -0.60, -0.48, -0.36, -0.24, -0.12};
    for (int i = 0; i < 8; ++i) {
        // Centres the bar in its square cell. With the 60-point numbers that is an offset of (4.2,
        // 0).
        auto line = filledShape({(cell - barWidth) / 2, (cell - barHeight) / 2, barWidth, barHeight}, bar,
                                canvas.color);
        // The container turns its bar to point away from the centre.
        auto container = ui::Layer::create();
        container->setFrame(orbitCell(i, radius, cell));
        // The bar is drawn upright, so the extra quarter-turn on top of its orbit angle lines it
        // up with its radius.
        container->setSublayerTransform(graphics::AffineTransform::rotation(i * pi / 4 + pi / 2));
        container->addSublayer(line);
        addWithBeginTime(*container, *fade, canvas.now + phases[i]);
        canvas.layer.addSublayer(container);
    }
}

void circleRotateChase(const Canvas& canvas) {
    const double size = (canvas.width - 12) / 3.5;
    const Path dot = circle(size / 2, size / 2, size / 2);
    // One turn clockwise, starting at the top.
    const Path orbit = Path::arc({canvas.width / 2, canvas.height / 2}, (canvas.width - size) / 2, 3 * pi / 2,
                                 7 * pi / 2, true);
    for (int i = 0; i < 5; ++i) {
        // Single precision on purpose: the dots bunch by these exact fractions.
        const float fraction = static_cast<float>(i) / 5.0f;
        // Scale runs from 1 − f to f + 0.2. Dot 0 shrinks from 1 to 0.2 and dot 4 grows from 0.2
        // to 1.0 over each 1.5 s lap.
        auto scale = basic("transform.scale", 1.0f - fraction, fraction + 0.2f, 1.5);
        makeEndless(*scale);
        // The position keyframes carry the dot along the orbit path over the same 1.5 s as the
        // group.
        auto position = KeyframeAnimation::create("position");
        position->path = orbit;
        position->duration = 1.5;
        makeEndless(*position);
        // The curves differ only in their second control value, f + 0.15, so the dots travel at
        // different speeds through each lap and bunch together. All five begin at the same moment.
        auto chase = group({scale, position}, 1.5, MediaTimingFunction(0.5f, fraction + 0.15f, 0.25f, 1.0f));
        makeEndless(*chase);
        auto layer = filledShape({0, 0, size, size}, dot, canvas.color);
        layer->addAnimation(*chase, animationKey);
        canvas.layer.addSublayer(layer);
    }
}

void circleStrokeSpin(const Canvas& canvas) {
    // Rotates by a whole turn relative to the current angle, with no easing.
    auto rotation = BasicAnimation::create("transform.rotation");
    rotation->byValue = static_cast<double>(static_cast<float>(2 * pi));
    rotation->timingFunction = MediaTimingFunction(MediaTimingFunction::Name::linear);
    // The head of the arc runs from 0 to 1 in 0.7 s. The tail starts 0.5 s into the cycle and
    // reaches 1 at 1.7 s, the group's end, so the arc grows and then shrinks away in every cycle.
    auto strokeEnd = basic("strokeEnd", 0, 1, 0.7);
    strokeEnd->timingFunction = strokeCurve();
    auto strokeStart = basic("strokeStart", 0, 1, 1.2);
    strokeStart->timingFunction = strokeCurve();
    strokeStart->beginTime = 0.5;
    auto spin = group({rotation, strokeEnd, strokeStart}, 1.7, std::nullopt);
    // Uses the platform's own forever count here, where the other indicators use the kit's finite
    // count.
    makeEndless(*spin, ui::Animation::repeatForever);
    spin->fillMode = ui::FillMode::forwards;
    // A full circle starting from −pi/2, wide as the host.
    auto arc = strokedShape(
        {0, 0, canvas.width, canvas.height},
        Path::arc({canvas.width / 2, canvas.height / 2}, canvas.width / 2, -pi / 2, 3 * pi / 2, true),
        canvas.color, 3);
    arc->addAnimation(*spin, animationKey);
    canvas.layer.addSublayer(arc);
}

} // namespace

// The frame and the media time are read once, so every layer's phase counts from the same moment.
void buildIndicator(AnimationType type, ui::View& host, const graphics::Color& color) {
    const graphics::Rect frame = host.frame();
    const Canvas canvas{frame.width(), frame.height(), *host.layer(), color, ui::MediaClock::now()};
    switch (type) {
    // The HUD adds the platform's activity indicator view itself, so no layers are added for it
    // here.
    case AnimationType::systemActivityIndicator:
        return;
    case AnimationType::horizontalCirclesPulse:
        return horizontalCirclesPulse(canvas);
    case AnimationType::lineScaling:
        return lineScaling(canvas);
    case AnimationType::singleCirclePulse:
        return singleCirclePulse(canvas);
    case AnimationType::multipleCirclePulse:
        return multipleCirclePulse(canvas);
    case AnimationType::singleCircleScaleRipple:
        return singleCircleScaleRipple(canvas);
    case AnimationType::multipleCircleScaleRipple:
        return multipleCircleScaleRipple(canvas);
    case AnimationType::circleSpinFade:
        return circleSpinFade(canvas);
    case AnimationType::lineSpinFade:
        return lineSpinFade(canvas);
    case AnimationType::circleRotateChase:
        return circleRotateChase(canvas);
    case AnimationType::circleStrokeSpin:
        return circleStrokeSpin(canvas);
    }
}

} // namespace zel
