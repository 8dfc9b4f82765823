/*
 * Reads and writes the animated property on the presentation layer by key path. write adds the
 * value to the current one when the animation is additive.
 */
#include "platform/ui/animation/PropertyAnimation.h"

#include "platform/ui/layer/Layer.h"

namespace ui {

std::optional<AnimationValue> PropertyAnimation::currentValue(const Layer& presentation) const {
    return presentation.value(keyPath);
}

void PropertyAnimation::write(Layer& presentation, const AnimationValue& value) const {
    if (isAdditive) {
        // An additive animation on a property with no current value writes its value as it is.
        if (auto current = currentValue(presentation)) {
            presentation.setValue(keyPath, add(*current, value));
            return;
        }
    }
    presentation.setValue(keyPath, value);
}

} // namespace ui
