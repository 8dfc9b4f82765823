#pragma once

#include "platform/ui/animation/BasicAnimation.h"

namespace ui {

// A basic animation paced by a damped spring that starts at the from-value
// with `initialVelocity` (in from-to distances per second) and settles at the
// to-value. The spring runs in real seconds: the duration only cuts it off.
class PLATFORM_API SpringAnimation : public BasicAnimation {
public:
    // A spring animation of the layer property at `keyPath`, with no values yet.
    static std::shared_ptr<SpringAnimation> create(std::string keyPath);
    std::shared_ptr<Animation> clone() const override;

    // The moving mass; heavier springs swing slower. 1 by default.
    double mass = 1;
    // The spring's stiffness; stiffer springs swing faster. 100 by default.
    double stiffness = 100;
    // The friction; more damping settles sooner with less overshoot. 10 by default.
    double damping = 10;
    // The starting speed, in from-to distances per second; 0 by default.
    double initialVelocity = 0;

    // Fraction of the way to the to-value `time` seconds in (1 at rest).
    double springPosition(double time) const;
    // Time after which the spring stays within 0.1 % of its rest value.
    double settlingDuration() const;

protected:
    // For subclasses; callers use create().
    explicit SpringAnimation(std::string keyPath)
        : BasicAnimation(std::move(keyPath)) {}
    // Copies every setting; clone() uses it.
    SpringAnimation(const SpringAnimation&) = default;

    double progress(double time) const override { return springPosition(time); }
};

} // namespace ui
