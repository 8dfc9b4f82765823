#pragma once

#include "platform/ui/animation/AnimationValue.h"
#include "platform/ui/view/AnimationOptions.h"

#include <functional>
#include <optional>
#include <string_view>

namespace ui {

class Layer;

// The settings of the block animation being declared. While one is current,
// view property setters turn their changes into animations on their layers.
class AnimationTransaction {
public:
    // Spring timing for the animations made: damping 1 settles without overshoot.
    struct Spring {
        // 1 settles without overshoot; smaller values bounce.
        double dampingRatio;
        // The starting speed, relative to the whole distance per second.
        double initialVelocity;
    };

    // A transaction of `duration` seconds starting after `delay`; without `spring` the options' curve
    // applies.
    AnimationTransaction(double duration, double delay, AnimationOptions options,
                         std::optional<Spring> spring);

    // The innermost transaction that animates, or none (none also while
    // animations are switched off).
    static AnimationTransaction* current();
    // Whether block animations animate at all; changes apply at once when off.
    static bool enabled();
    // Switches block animations on or off for the whole process (the main thread's concern).
    static void setEnabled(bool enabled);

    // Runs `animations` with this transaction current; returns how many
    // property animations they made.
    int run(const std::function<void()>& animations);
    // Adds the animation of one property change to the layer.
    void record(Layer& layer, std::string_view keyPath, const AnimationValue& from, const AnimationValue& to);

    // Seconds each animation made runs.
    double duration() const { return m_duration; }
    // Seconds before the animations made start.
    double delay() const { return m_delay; }

private:
    double m_duration;
    double m_delay;
    AnimationOptions m_options;
    std::optional<Spring> m_spring;
    int m_recorded = 0;
};

} // namespace ui
