/*
 * Evaluates keyframe animations. valueAtFraction turns a fraction of the duration into a value: a
 * point on the path when a non-empty path is set, otherwise a value from the list. The key times
 * come from effectiveKeyTimes, which uses the given ones or spreads them evenly or by distance.
 * applyAt divides time by the effective duration and writes the result through write, so the
 * additive setting applies.
 */
#include "platform/ui/animation/KeyframeAnimation.h"

#include <algorithm>
#include <cmath>

namespace ui {

std::shared_ptr<KeyframeAnimation> KeyframeAnimation::create(std::string keyPath) {
    return std::shared_ptr<KeyframeAnimation>(new KeyframeAnimation(std::move(keyPath)));
}

std::shared_ptr<Animation> KeyframeAnimation::clone() const {
    return std::shared_ptr<KeyframeAnimation>(new KeyframeAnimation(*this));
}

std::vector<double> KeyframeAnimation::effectiveKeyTimes() const {
    const std::size_t count = values.size();
    // Discrete mode accepts a count of values plus one as well as one key time per value.
    const std::size_t wanted = calculationMode == CalculationMode::discrete ? count + 1 : count;
    // Given key times are returned as they stand when their count fits. Paced mode always computes
    // its own, and any other count is ignored.
    if (calculationMode != CalculationMode::paced && (keyTimes.size() == count || keyTimes.size() == wanted))
        return keyTimes;
    std::vector<double> even(count);
    if (calculationMode == CalculationMode::paced && count > 1) {
        // Paced: key times in proportion to the distance between values.
        std::vector<double> lengths{0};
        for (std::size_t i = 1; i < count; ++i) {
            double step = 0;
            if (auto a = std::get_if<double>(&values[i - 1]), b = std::get_if<double>(&values[i]); a && b)
                step = std::abs(*b - *a);
            else if (auto p = std::get_if<graphics::Point>(&values[i - 1]),
                     q = std::get_if<graphics::Point>(&values[i]);
                     p && q)
                step = std::hypot(q->x - p->x, q->y - p->y);
            lengths.push_back(lengths.back() + step);
        }
        // Equal values, or values of unmeasured kinds, give zero total length; these fall through
        // to even spacing.
        if (lengths.back() > 0) {
            for (std::size_t i = 0; i < count; ++i)
                even[i] = lengths[i] / lengths.back();
            return even;
        }
    }
    // Evenly: discrete values each hold for an equal share of the time;
    // interpolated ones sit at equal distances from first to last.
    const bool discrete = calculationMode == CalculationMode::discrete;
    // Discrete with 4 values gives 0, 0.25, 0.5, 0.75, each value held for a quarter. Linear with
    // 4 gives 0, 1/3, 2/3, 1. A single linear value has no intervals and sits at 0.
    const std::size_t intervals = discrete ? count : count - 1;
    for (std::size_t i = 0; i < count; ++i)
        even[i] = intervals > 0 ? static_cast<double>(i) / static_cast<double>(intervals) : 0;
    return even;
}

std::optional<AnimationValue> KeyframeAnimation::valueAtFraction(double fraction) const {
    if (path && !path->isEmpty())
        return pointOnPath(fraction);
    if (values.empty())
        return std::nullopt;
    const std::vector<double> times = effectiveKeyTimes();
    if (calculationMode == CalculationMode::discrete) {
        // Picks the last value whose key time is at or before the fraction; before the first key
        // time, index 0 holds.
        std::size_t index = 0;
        for (std::size_t i = 0; i < times.size() && i < values.size(); ++i) {
            if (times[i] <= fraction)
                index = i;
        }
        return values[index];
    }
    if (values.size() == 1 || fraction <= times.front())
        return values.front();
    if (fraction >= times.back())
        return values.back();
    std::size_t segment = 0;
    // Advances to the segment whose key times bracket the fraction. For times 0, 0.5, 1 and
    // fraction 0.7 it stops at segment 1.
    while (segment + 2 < times.size() && fraction >= times[segment + 1])
        ++segment;
    const double start = times[segment];
    const double length = times[segment + 1] - start;
    // Two equal key times make a zero-length segment, which jumps straight to its end value.
    double local = length > 0 ? (fraction - start) / length : 1;
    // Segments without a timing function stay linear.
    if (segment < timingFunctions.size())
        local = timingFunctions[segment].evaluate(local);
    return interpolate(values[segment], values[segment + 1], local);
}

std::optional<AnimationValue> KeyframeAnimation::pointOnPath(double fraction) const {
    // The end of the part of the path drawn so far is where the point is.
    auto point = path->trimmed(0, std::clamp(fraction, 0.0, 1.0)).currentPoint();
    if (point)
        return *point;
    // When the trimmed path has no current point, the first point of the first element is used
    // instead; the caller has already checked that the path is not empty.
    return path->elements().front().points[0];
}

void KeyframeAnimation::applyAt(double time, Layer& presentation) const {
    if (auto value = valueAtFraction(time / effectiveDuration()))
        write(presentation, *value);
}

} // namespace ui
