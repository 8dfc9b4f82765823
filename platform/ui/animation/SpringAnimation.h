#pragma once

#include "platform/ui/animation/BasicAnimation.h"

namespace ui {

// A basic animation paced by a damped spring that starts at the from-value
// with `initialVelocity` (in from-to distances per second) and settles at the
// to-value. The spring runs in real seconds: the duration only cuts it off.
class PLATFORM_API SpringAnimation : public BasicAnimation {
public:
    static std::shared_ptr<SpringAnimation> create(std::string keyPath);
    std::shared_ptr<Animation> clone() const override;

    double mass = 1;
    double stiffness = 100;
    double damping = 10;
    double initialVelocity = 0;

    // Fraction of the way to the to-value `time` seconds in (1 at rest).
    double springPosition(double time) const;
    // Time after which the spring stays within 0.1 % of its rest value.
    double settlingDuration() const;

protected:
    explicit SpringAnimation(std::string keyPath)
        : BasicAnimation(std::move(keyPath)) {}
    SpringAnimation(const SpringAnimation&) = default;

    double progress(double time) const override { return springPosition(time); }
};

} // namespace ui
