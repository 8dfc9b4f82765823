#pragma once

#include "platform/graphics/Path.h"
#include "platform/ui/animation/PropertyAnimation.h"

#include <vector>

namespace ui {

// Through a list of values at given fractions of the duration (key times),
// each segment paced by its own timing function.
//
//     auto pulse = KeyframeAnimation::create("transform.scale");
//     pulse->values = {1.0, 0.3, 1.0};
//     pulse->keyTimes = {0, 0.5, 1};
//     pulse->timingFunctions = {curve, curve};
//
// Without key times (or with a count that does not match the values) the
// values are spread evenly. Before the first key time the first value holds,
// after the last the last one.
class PLATFORM_API KeyframeAnimation : public PropertyAnimation {
public:
    // Linear interpolates between values; discrete jumps from one to the next; paced moves at an even speed.
    enum class CalculationMode { linear, discrete, paced };

    // A keyframe animation of the layer property at `keyPath`, with no values yet.
    static std::shared_ptr<KeyframeAnimation> create(std::string keyPath);
    std::shared_ptr<Animation> clone() const override;

    // The values the property passes through, in order.
    std::vector<AnimationValue> values;
    // When each value is reached, 0 to 1 of the duration; one per value.
    std::vector<double> keyTimes;
    // One per segment (values − 1); missing ones are linear.
    std::vector<MediaTimingFunction> timingFunctions;
    // Linear by default.
    CalculationMode calculationMode = CalculationMode::linear;
    // A path to follow instead of `values`: the point moves along it at an
    // even speed.
    std::optional<graphics::Path> path;

    // The value at a fraction 0...1 of the duration; none without values.
    std::optional<AnimationValue> valueAtFraction(double fraction) const;

protected:
    // For subclasses; callers use create().
    explicit KeyframeAnimation(std::string keyPath)
        : PropertyAnimation(std::move(keyPath)) {}
    // Copies every setting; clone() uses it.
    KeyframeAnimation(const KeyframeAnimation&) = default;

    void applyAt(double time, Layer& presentation) const override;

private:
    std::optional<AnimationValue> pointOnPath(double fraction) const;
    std::vector<double> effectiveKeyTimes() const;
};

} // namespace ui
