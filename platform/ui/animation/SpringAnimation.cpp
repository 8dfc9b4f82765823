#include "platform/ui/animation/SpringAnimation.h"

#include <cmath>

namespace ui {

std::shared_ptr<SpringAnimation> SpringAnimation::create(std::string keyPath) {
    return std::shared_ptr<SpringAnimation>(new SpringAnimation(std::move(keyPath)));
}

std::shared_ptr<Animation> SpringAnimation::clone() const {
    return std::shared_ptr<SpringAnimation>(new SpringAnimation(*this));
}

double SpringAnimation::springPosition(double time) const {
    // x'' + 2ζω x' + ω² x = 0 for the distance x still to go, x(0) = 1 and
    // x'(0) = −initialVelocity (moving towards the rest value).
    const double omega = std::sqrt(stiffness / mass);
    const double zeta = damping / (2 * std::sqrt(stiffness * mass));
    const double v0 = -initialVelocity;
    double remaining = 0;
    if (zeta < 1) {
        const double omegaD = omega * std::sqrt(1 - zeta * zeta);
        remaining = std::exp(-zeta * omega * time) *
                    (std::cos(omegaD * time) + (zeta * omega + v0) / omegaD * std::sin(omegaD * time));
    } else if (zeta == 1) {
        remaining = std::exp(-omega * time) * (1 + (omega + v0) * time);
    } else {
        const double root = omega * std::sqrt(zeta * zeta - 1);
        const double r1 = -zeta * omega + root;
        const double r2 = -zeta * omega - root;
        const double c2 = (v0 - r1) / (r2 - r1);
        const double c1 = 1 - c2;
        remaining = c1 * std::exp(r1 * time) + c2 * std::exp(r2 * time);
    }
    return 1 - remaining;
}

double SpringAnimation::settlingDuration() const {
    // Walks forward until the spring has stayed within the band for a while.
    constexpr double step = 1.0 / 60;
    double settledSince = -1;
    for (double time = 0; time < 60; time += step) {
        if (std::abs(1 - springPosition(time)) < 0.001) {
            if (settledSince < 0)
                settledSince = time;
            if (time - settledSince >= 0.5)
                return settledSince;
        } else {
            settledSince = -1;
        }
    }
    return 60;
}

} // namespace ui
