/*
 * Turns a basic animation's from, to and by settings into two end values and writes the
 * interpolated value between them into the presentation layer at each time. progress maps elapsed
 * time to a fraction of the effective duration, and subclasses override it to change the pacing.
 */
#include "platform/ui/animation/BasicAnimation.h"

namespace ui {

std::shared_ptr<BasicAnimation> BasicAnimation::create(std::string keyPath) {
    return std::shared_ptr<BasicAnimation>(new BasicAnimation(std::move(keyPath)));
}

std::shared_ptr<Animation> BasicAnimation::clone() const {
    return std::shared_ptr<BasicAnimation>(new BasicAnimation(*this));
}

std::optional<std::pair<AnimationValue, AnimationValue>>
BasicAnimation::ends(const std::optional<AnimationValue>& current) const {
    // Explicit pairs win over the current value, in this order: from and to, from and by, by and
    // to. Example: from 0 and by 5 run from 0 to 5; by 5 and to 8 run from 3 to 8.
    if (fromValue && toValue)
        return std::pair{*fromValue, *toValue};
    if (fromValue && byValue)
        return std::pair{*fromValue, add(*fromValue, *byValue)};
    if (byValue && toValue)
        return std::pair{subtract(*toValue, *byValue), *toValue};
    // The cases below each need the current value; without it only the explicit pairs above can
    // animate.
    if (!current)
        return std::nullopt;
    if (fromValue)
        return std::pair{*fromValue, *current};
    if (toValue)
        return std::pair{*current, *toValue};
    if (byValue)
        return std::pair{*current, add(*current, *byValue)};
    // No value is set at all, so there is nothing to animate.
    return std::nullopt;
}

double BasicAnimation::progress(double time) const {
    // Linear in time: half the effective duration gives 0.5.
    return time / effectiveDuration();
}

void BasicAnimation::applyAt(double time, Layer& presentation) const {
    auto span = ends(currentValue(presentation));
    // Without ends the property keeps whatever earlier animations wrote.
    if (!span)
        return;
    write(presentation, interpolate(span->first, span->second, progress(time)));
}

} // namespace ui
