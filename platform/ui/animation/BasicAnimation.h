#pragma once

#include "platform/ui/animation/PropertyAnimation.h"

namespace ui {

// From one value to another. Missing ends are taken from the property's
// current value: from and by go to from + by, by and to start at to − by, one
// value alone runs between it and the current value.
class PLATFORM_API BasicAnimation : public PropertyAnimation {
public:
    // An animation of the layer property at `keyPath`, from and to the current value until values are set.
    static std::shared_ptr<BasicAnimation> create(std::string keyPath);
    std::shared_ptr<Animation> clone() const override;

    // Where the animation starts; absent starts from the current value (or to − by).
    std::optional<AnimationValue> fromValue;
    // Where the animation ends; absent ends at the current value (or from + by).
    std::optional<AnimationValue> toValue;
    // A change relative to the other end, used when from or to is missing.
    std::optional<AnimationValue> byValue;

    // The two ends the animation runs between, given the current value.
    std::optional<std::pair<AnimationValue, AnimationValue>>
    ends(const std::optional<AnimationValue>& current) const;

protected:
    // For subclasses; callers use create().
    explicit BasicAnimation(std::string keyPath)
        : PropertyAnimation(std::move(keyPath)) {}
    // Copies every setting; clone() uses it.
    BasicAnimation(const BasicAnimation&) = default;

    void applyAt(double time, Layer& presentation) const override;
    // Fraction of the way from the start to the end value at `time`.
    virtual double progress(double time) const;
};

} // namespace ui
