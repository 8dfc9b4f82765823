/*
 * Implements a control's state flags, its touch tracking and its list of actions. The touch
 * handlers move the tracking and highlight flags and send events. Selector entries hold their
 * target weakly and also keep its address, and they match by that address only while the target
 * lives. Dead entries are purged by addTarget and removeTarget. Block entries match only the
 * identifier that addAction returned.
 */
#include "platform/ui/controls/control/Control.h"

#include "platform/ui/event/Touch.h"

#include <algorithm>

namespace ui {

std::shared_ptr<Control> Control::create(const graphics::Rect& frame) {
    auto control = adopt(new Control);
    control->setFrame(frame);
    return control;
}

void Control::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    // Disabling mid-touch ends tracking, so later moves and the lift of that touch send nothing.
    if (!enabled && m_tracking) {
        m_tracking = false;
        setHighlighted(false);
    }
    // What a control shows depends on its state.
    setNeedsLayout();
    setNeedsDisplay();
}

void Control::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    setNeedsLayout();
    setNeedsDisplay();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    setNeedsLayout();
    setNeedsDisplay();
}

void Control::touchesBegan(const Touch&) {
    if (!m_enabled)
        return;
    // Keeps the control alive while touchDown actions run.
    auto protector = shared_from_this();
    m_tracking = true;
    m_touchInside = true;
    setHighlighted(true);
    sendActions(ControlEvents::touchDown);
}

void Control::touchesMoved(const Touch& touch) {
    if (!m_tracking)
        return;
    auto protector = shared_from_this();
    const bool inside = pointInside(touch.location(this));
    // Enter and exit events, and the highlight change, happen only when the touch crosses the
    // edge. The drag event follows on every move, so moving out sends touchDragExit and then
    // touchDragOutside.
    if (inside != m_touchInside) {
        m_touchInside = inside;
        setHighlighted(inside);
        sendActions(inside ? ControlEvents::touchDragEnter : ControlEvents::touchDragExit);
    }
    sendActions(inside ? ControlEvents::touchDragInside : ControlEvents::touchDragOutside);
}

void Control::touchesEnded(const Touch& touch) {
    if (!m_tracking)
        return;
    auto protector = shared_from_this();
    // Tracking and highlight are cleared before any action runs.
    m_tracking = false;
    setHighlighted(false);
    // Both events go in one call, so an entry registered for either runs once.
    if (pointInside(touch.location(this)))
        sendActions(ControlEvents::touchUpInside | ControlEvents::primaryActionTriggered);
    else
        sendActions(ControlEvents::touchUpOutside);
}

void Control::touchesCancelled(const Touch&) {
    if (!m_tracking)
        return;
    auto protector = shared_from_this();
    m_tracking = false;
    setHighlighted(false);
    sendActions(ControlEvents::touchCancel);
}

ControlState Control::state() const {
    // Flags combine: a highlighted and selected control gives highlighted | selected, and enabled
    // adds nothing.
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
    // A block never matches a target, so removeTarget and actions skip it.
    if (block)
        return false;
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
        // The same target and selector merge events: adding touchDown to a touchUpInside entry
        // makes it fire on both.
        if (entry.isFor(identity) && entry.action == action) {
            entry.events = entry.events | events;
            return;
        }
    }
    m_targetActions.push_back({target, identity, std::move(action), events});
}

Control::ActionIdentifier Control::addAction(std::function<void(Control&)> action, ControlEvents events) {
    // Pre-increment starts identifiers at 1, so the field's default of 0 never names a block.
    const ActionIdentifier identifier = ++m_lastActionIdentifier;
    m_targetActions.push_back(
        {.target = {},
         .identity = nullptr,
         .action = {},
         .events = events,
         .block = std::make_shared<const std::function<void(Control&)>>(std::move(action)),
         .blockIdentifier = identifier});
    return identifier;
}

void Control::removeAction(ActionIdentifier identifier) {
    std::erase_if(m_targetActions, [&](const TargetAction& entry) {
        return entry.block && entry.blockIdentifier == identifier;
    });
}

void Control::removeTarget(const Object* target, std::string_view action, ControlEvents events) {
    std::erase_if(m_targetActions, [&](const TargetAction& entry) {
        // An empty action with touchUpInside drops every entry of the target whose events overlap
        // touchUpInside, even an entry that also listens to touchDown.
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
        // A target with several selectors is listed once.
        if (auto target = entry.target.lock(); target && std::ranges::find(targets, target) == targets.end())
            targets.push_back(std::move(target));
    }
    return targets;
}

void Control::sendActions(ControlEvents events) {
    // A protector: an action may remove the control from its superview (or
    // drop the last other reference) while the loop is still running.
    auto self = std::static_pointer_cast<Control>(shared_from_this());
    // Loops over a copy because an action may add or remove entries. An entry removed mid-loop
    // still runs in this pass.
    auto pending = m_targetActions;
    for (const auto& entry : pending) {
        if (!intersects(entry.events, events))
            continue;
        if (entry.block) {
            (*entry.block)(*self);
            continue;
        }
        // A null identity targets the control itself. A gone target is skipped.
        std::shared_ptr<Object> target = entry.identity ? entry.target.lock() : self;
        if (target)
            target->perform(entry.action, {self});
    }
}

} // namespace ui
