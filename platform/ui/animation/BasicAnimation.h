#pragma once

#include "platform/ui/animation/PropertyAnimation.h"

namespace ui {

// From one value to another. Missing ends are taken from the property's
// current value: from and by go to from + by, by and to start at to − by, one
// value alone runs between it and the current value.
class PLATFORM_API BasicAnimation : public PropertyAnimation {
public:
    static std::shared_ptr<BasicAnimation> create(std::string keyPath);
    std::shared_ptr<Animation> clone() const override;

    std::optional<AnimationValue> fromValue;
    std::optional<AnimationValue> toValue;
    std::optional<AnimationValue> byValue;

    // The two ends the animation runs between, given the current value.
    std::optional<std::pair<AnimationValue, AnimationValue>>
    ends(const std::optional<AnimationValue>& current) const;

protected:
    explicit BasicAnimation(std::string keyPath)
        : PropertyAnimation(std::move(keyPath)) {}
    BasicAnimation(const BasicAnimation&) = default;

    void applyAt(double time, Layer& presentation) const override;
    // Fraction of the way from the start to the end value at `time`.
    virtual double progress(double time) const;
};

} // namespace ui
