#pragma once

#include "platform/foundation/Export.h"
#include "platform/ui/animation/MediaTimingFunction.h"

#include <limits>
#include <memory>
#include <optional>

namespace ui {

class Layer;

// What an animation shows outside its active time (when it is kept).
enum class FillMode { removed, forwards, backwards, both };

// An animation is data: its timing (here) and what it does to layer
// properties (subclasses). Adding it to a layer copies it and stamps the
// copy's begin time with the media clock when it was 0; the layer evaluates
// its animations at any media time to give presentation values.
//
//     auto fade = BasicAnimation::create("opacity");
//     fade->fromValue = 1.0;
//     fade->toValue = 0.0;
//     fade->duration = 0.3;
//     layer->addAnimation(*fade, "fade");
//     double start = layer->animation("fade")->beginTime;
//     double halfway = std::get<double>(*layer->presentationValue("opacity", start + 0.15));
class PLATFORM_API Animation {
public:
    // The duration used when none (0) is set.
    static constexpr double defaultDuration = 0.25;
    // A repeat count that never runs out.
    static constexpr float repeatForever = std::numeric_limits<float>::infinity();

    virtual ~Animation() = default;
    // An independent copy, so a layer keeps its own even when the caller changes the original.
    virtual std::shared_ptr<Animation> clone() const = 0;

    // Media time (for an animation on a layer) or time in the group (for a
    // member of a group) at which the animation starts.
    double beginTime = 0;
    // Seconds per iteration; 0 uses defaultDuration.
    double duration = 0;
    // How fast local time runs against the parent's: 2 runs twice as fast, 0 stops it.
    double speed = 1;
    // Seconds added to local time, to start partway through.
    double timeOffset = 0;
    // How many iterations run, fractions included; 0 runs one, repeatForever never stops.
    float repeatCount = 0;
    // Seconds to repeat for, when repeatCount is 0; 0 runs one iteration.
    double repeatDuration = 0;
    // Whether each iteration plays forwards, then backwards.
    bool autoreverses = false;
    // Whether the values hold before the start or after the end; by default they apply only while running.
    FillMode fillMode = FillMode::removed;
    // Whether the layer drops the animation once it has ended; on by default.
    bool isRemovedOnCompletion = true;
    // Eases time within each iteration; absent runs it linearly.
    std::optional<MediaTimingFunction> timingFunction;

    // The duration that applies (the default when none is set).
    double effectiveDuration() const { return duration > 0 ? duration : defaultDuration; }
    // Length of the whole run: every repetition, there and back when reversing.
    double activeDuration() const;
    // True once `parentTime` is at or past the end of the run.
    bool hasEnded(double parentTime) const;

    // Applies the animation at `parentTime` to the presentation copy of a layer.
    // `inGroup` members ignore isRemovedOnCompletion, as their group decides.
    void apply(double parentTime, Layer& presentation, bool inGroup = false) const;

protected:
    Animation() = default;
    // Copies every setting; clone() uses it.
    Animation(const Animation&) = default;

    // Time in the current iteration (0...duration) after the timing
    // function, or none when the animation does not apply at `parentTime`.
    std::optional<double> iterationTime(double parentTime, bool inGroup) const;
    // Changes the presentation for a time 0...effectiveDuration().
    virtual void applyAt(double time, Layer& presentation) const = 0;
};

} // namespace ui
