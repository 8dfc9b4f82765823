#pragma once

#include "platform/ui/animation/Animation.h"
#include "platform/ui/animation/AnimationValue.h"

#include <string>

namespace ui {

// An animation of one layer property, named by its key path ("opacity",
// "position", "transform.scale", "strokeEnd"...).
class PLATFORM_API PropertyAnimation : public Animation {
public:
    // The layer property animated, such as "opacity" or "transform.rotation".
    std::string keyPath;
    // Adds the animated value to the property's current value instead of replacing it.
    bool isAdditive = false;

protected:
    // An animation of the property at `keyPath`.
    explicit PropertyAnimation(std::string keyPath)
        : keyPath(std::move(keyPath)) {}
    // Copies every setting; subclasses' copies use it.
    PropertyAnimation(const PropertyAnimation&) = default;

    // The property's value before this animation (the model value, or what
    // earlier animations made of it).
    std::optional<AnimationValue> currentValue(const Layer& presentation) const;
    // Writes `value`, added to the current value when additive.
    void write(Layer& presentation, const AnimationValue& value) const;
};

} // namespace ui
