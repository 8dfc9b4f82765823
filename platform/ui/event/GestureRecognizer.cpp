/*
 * Runs a recognizer's state machine and tells its listeners of each step: begin, change, end,
 * cancel and recognize move the state, and every visible move goes through setState, which calls
 * each living target and then each action block. change, end and cancel do something only while
 * the gesture has begun or changed, so a failed or ended gesture stays as it is until reset.
 */
#include "platform/ui/event/GestureRecognizer.h"

#include "platform/ui/view/View.h"

namespace ui {

std::shared_ptr<GestureRecognizer> GestureRecognizer::create() {
    return std::shared_ptr<GestureRecognizer>(new GestureRecognizer);
}

void GestureRecognizer::addTarget(const std::shared_ptr<Object>& target, std::string action) {
    m_targets.push_back({target, std::move(action)});
}

void GestureRecognizer::removeTarget(const Object* target) {
    // A target that has gone locks to null, so removeTarget(nullptr) also drops every entry whose
    // object has gone.
    std::erase_if(m_targets, [&](const Target& entry) { return entry.object.lock().get() == target; });
}

void GestureRecognizer::addAction(std::function<void(GestureRecognizer&)> action) {
    m_actions.push_back(std::move(action));
}

void GestureRecognizer::setEnabled(bool enabled) {
    m_enabled = enabled;
    // Only disabling during a gesture cancels it; enabling changes no state.
    if (!enabled && (m_state == State::began || m_state == State::changed))
        cancel();
}

graphics::Point GestureRecognizer::location(const View* in) const {
    auto host = view();
    // Detached, the stored point is returned unconverted.
    if (!host)
        return m_location;
    return host->convert(m_location, in);
}

bool GestureRecognizer::shouldBegin() {
    auto decider = delegate();
    return !decider || decider->gestureRecognizerShouldBegin(*this);
}

void GestureRecognizer::setState(State state) {
    m_state = state;
    // The reference and the copies keep the loops valid when an action releases the recognizer or
    // changes its targets; a target added during a call is first called on the next change.
    auto protector = std::static_pointer_cast<GestureRecognizer>(shared_from_this());
    auto targets = m_targets;
    for (const Target& target : targets) {
        if (auto object = target.object.lock())
            object->perform(target.action, {std::static_pointer_cast<Object>(protector)});
    }
    auto actions = m_actions;
    for (const auto& action : actions)
        action(*this);
}

bool GestureRecognizer::begin(graphics::Point location) {
    m_location = location;
    // A refusal sets failed directly, so no target or action hears of it.
    if (!m_enabled || !view() || !shouldBegin()) {
        m_state = State::failed;
        return false;
    }
    setState(State::began);
    return true;
}

void GestureRecognizer::change(graphics::Point location) {
    if (m_state != State::began && m_state != State::changed)
        return;
    m_location = location;
    setState(State::changed);
}

void GestureRecognizer::end(graphics::Point location) {
    if (m_state != State::began && m_state != State::changed)
        return;
    m_location = location;
    setState(State::ended);
}

void GestureRecognizer::cancel() {
    if (m_state == State::began || m_state == State::changed)
        setState(State::cancelled);
}

bool GestureRecognizer::recognize(graphics::Point location) {
    m_location = location;
    // Goes straight from possible to ended: listeners never see began.
    if (!m_enabled || !view() || !shouldBegin()) {
        m_state = State::failed;
        return false;
    }
    setState(State::ended);
    return true;
}

} // namespace ui
