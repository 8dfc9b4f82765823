#include "platform/ui/animation/AnimationGroup.h"

namespace ui {

std::shared_ptr<AnimationGroup> AnimationGroup::create() {
    return std::shared_ptr<AnimationGroup>(new AnimationGroup);
}

AnimationGroup::AnimationGroup(const AnimationGroup& other)
    : Animation(other) {
    // A copy owns copies of its members, as adding to a layer freezes them.
    for (const auto& member : other.animations)
        animations.push_back(member->clone());
}

std::shared_ptr<Animation> AnimationGroup::clone() const {
    return std::shared_ptr<AnimationGroup>(new AnimationGroup(*this));
}

void AnimationGroup::applyAt(double time, Layer& presentation) const {
    for (const auto& member : animations)
        member->apply(time, presentation, true);
}

} // namespace ui
