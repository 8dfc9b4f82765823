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
    // An empty group.
    static std::shared_ptr<AnimationGroup> create();
    std::shared_ptr<Animation> clone() const override;

    // The members, run together on the group's time line; the group owns its copies after clone().
    std::vector<std::shared_ptr<Animation>> animations;

protected:
    AnimationGroup() = default;
    // Copies the members too, so the copy runs on its own.
    AnimationGroup(const AnimationGroup& other);

    void applyAt(double time, Layer& presentation) const override;
};

} // namespace ui
