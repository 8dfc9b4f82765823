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
    struct Spring {
        double dampingRatio;
        double initialVelocity;
    };

    AnimationTransaction(double duration, double delay, AnimationOptions options,
                         std::optional<Spring> spring);

    // The innermost transaction that animates, or none (none also while
    // animations are switched off).
    static AnimationTransaction* current();
    static bool enabled();
    static void setEnabled(bool enabled);

    // Runs `animations` with this transaction current; returns how many
    // property animations they made.
    int run(const std::function<void()>& animations);
    // Adds the animation of one property change to the layer.
    void record(Layer& layer, std::string_view keyPath, const AnimationValue& from, const AnimationValue& to);

    double duration() const { return m_duration; }
    double delay() const { return m_delay; }

private:
    double m_duration;
    double m_delay;
    AnimationOptions m_options;
    std::optional<Spring> m_spring;
    int m_recorded = 0;
};

} // namespace ui
