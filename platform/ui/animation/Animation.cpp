/*
 * Turns a parent time into the animation's local time, then into the time within its current
 * iteration, applying fill modes, reversal and the timing function before the subclass's applyAt()
 * sees it.
 */
#include "platform/ui/animation/Animation.h"

#include <cmath>

namespace ui {

double Animation::activeDuration() const {
    double iteration = effectiveDuration() * (autoreverses ? 2 : 1);
    // repeatCount wins over repeatDuration; e.g. duration 0.5 with autoreverses gives iteration 1,
    // and repeatCount 2.5 gives 2.5.
    if (repeatCount > 0)
        return std::isinf(repeatCount) ? std::numeric_limits<double>::infinity() : iteration * repeatCount;
    if (repeatDuration > 0)
        return repeatDuration;
    return iteration;
}

bool Animation::hasEnded(double parentTime) const {
    double local = (parentTime - beginTime) * speed + timeOffset;
    return local >= activeDuration();
}

std::optional<double> Animation::iterationTime(double parentTime, bool inGroup) const {
    const double span = effectiveDuration();
    const double iteration = span * (autoreverses ? 2 : 1);
    const double active = activeDuration();
    double local = (parentTime - beginTime) * speed + timeOffset;
    if (local < 0) {
        if (fillMode != FillMode::backwards && fillMode != FillMode::both)
            return std::nullopt;
        local = 0;
    }
    double within = 0;
    if (local >= active) {
        if ((!inGroup && isRemovedOnCompletion) ||
            (fillMode != FillMode::forwards && fillMode != FillMode::both))
            return std::nullopt;
        // The end state: where the last (maybe partial) iteration stops.
        double lastStart = active > 0 ? (std::ceil(active / iteration) - 1) * iteration : 0;
        // Not fmod: with active 2 and iteration 1, lastStart is ceil(2) - 1 = 1 and within is 1,
        // the end of the last iteration, where fmod would give 0.
        within = active - lastStart;
    } else {
        within = std::fmod(local, iteration);
    }
    // With span 0.5, within 0.75 maps back to 0.25.
    if (autoreverses && within > span)
        within = 2 * span - within;
    if (timingFunction)
        within = timingFunction->evaluate(within / span) * span;
    return within;
}

void Animation::apply(double parentTime, Layer& presentation, bool inGroup) const {
    if (auto time = iterationTime(parentTime, inGroup))
        applyAt(*time, presentation);
}

} // namespace ui
