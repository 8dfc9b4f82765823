#pragma once

#include "platform/ui/animation/Animation.h"

#include <vector>

namespace ui {

// Runs its members together on the group's own time line: a member's begin
// time counts from the group's start, and the group's duration, repetition
// and timing function apply to all of them. A member's removal on completion
// is ignored; outside its own active time its fill mode decides.
class PLATFORM_API AnimationGroup : public Animation {
public:
    static std::shared_ptr<AnimationGroup> create();
    std::shared_ptr<Animation> clone() const override;

    std::vector<std::shared_ptr<Animation>> animations;

protected:
    AnimationGroup() = default;
    AnimationGroup(const AnimationGroup& other);

    void applyAt(double time, Layer& presentation) const override;
};

} // namespace ui
