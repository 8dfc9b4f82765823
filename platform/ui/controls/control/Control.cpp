#include "platform/ui/controls/control/Control.h"

#include <algorithm>

namespace ui {

std::shared_ptr<Control> Control::create(const graphics::Rect& frame) {
    auto control = adopt(new Control);
    control->setFrame(frame);
    return control;
}

ControlState Control::state() const {
    ControlState state = ControlState::normal;
    if (m_highlighted)
        state = state | ControlState::highlighted;
    if (!m_enabled)
        state = state | ControlState::disabled;
    if (m_selected)
        state = state | ControlState::selected;
    return state;
}

// A target is known by its address only while it lives: once it is gone,
// a new object may be allocated at the same address, and must not inherit
// the dead one's actions (nor see its own merged into them).
bool Control::TargetAction::isFor(const Object* target) const {
    if (!identity)
        return target == nullptr;
    return identity == target && !this->target.expired();
}

bool Control::TargetAction::isDead() const {
    return identity && target.expired();
}

void Control::addTarget(const std::shared_ptr<Object>& target, std::string action, ControlEvents events) {
    std::erase_if(m_targetActions, [](const TargetAction& entry) { return entry.isDead(); });
    const Object* identity = target ? target.get() : nullptr;
    for (auto& entry : m_targetActions) {
        if (entry.isFor(identity) && entry.action == action) {
            entry.events = entry.events | events;
            return;
        }
    }
    m_targetActions.push_back({target, identity, std::move(action), events});
}

void Control::removeTarget(const Object* target, std::string_view action, ControlEvents events) {
    std::erase_if(m_targetActions, [&](const TargetAction& entry) {
        return entry.isDead() || (entry.isFor(target) && (action.empty() || entry.action == action) &&
                                  intersects(entry.events, events));
    });
}

std::vector<std::string> Control::actions(const Object* target, ControlEvents events) const {
    std::vector<std::string> found;
    for (const auto& entry : m_targetActions) {
        if (entry.isFor(target) && intersects(entry.events, events))
            found.push_back(entry.action);
    }
    return found;
}

std::vector<std::shared_ptr<Object>> Control::allTargets() const {
    std::vector<std::shared_ptr<Object>> targets;
    for (const auto& entry : m_targetActions) {
        if (auto target = entry.target.lock(); target && std::ranges::find(targets, target) == targets.end())
            targets.push_back(std::move(target));
    }
    return targets;
}

void Control::sendActions(ControlEvents events) {
    // A protector: an action may remove the control from its superview (or
    // drop the last other reference) while the loop is still running.
    auto self = std::static_pointer_cast<Control>(shared_from_this());
    auto pending = m_targetActions;
    for (const auto& entry : pending) {
        if (!intersects(entry.events, events))
            continue;
        std::shared_ptr<Object> target = entry.identity ? entry.target.lock() : self;
        if (target)
            target->perform(entry.action, {self});
    }
}

} // namespace ui
