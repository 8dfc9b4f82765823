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
    enum class CalculationMode { linear, discrete, paced };

    static std::shared_ptr<KeyframeAnimation> create(std::string keyPath);
    std::shared_ptr<Animation> clone() const override;

    std::vector<AnimationValue> values;
    std::vector<double> keyTimes;
    // One per segment (values − 1); missing ones are linear.
    std::vector<MediaTimingFunction> timingFunctions;
    CalculationMode calculationMode = CalculationMode::linear;
    // A path to follow instead of `values`: the point moves along it at an
    // even speed.
    std::optional<graphics::Path> path;

    // The value at a fraction 0...1 of the duration; none without values.
    std::optional<AnimationValue> valueAtFraction(double fraction) const;

protected:
    explicit KeyframeAnimation(std::string keyPath)
        : PropertyAnimation(std::move(keyPath)) {}
    KeyframeAnimation(const KeyframeAnimation&) = default;

    void applyAt(double time, Layer& presentation) const override;

private:
    std::optional<AnimationValue> pointOnPath(double fraction) const;
    std::vector<double> effectiveKeyTimes() const;
};

} // namespace ui
