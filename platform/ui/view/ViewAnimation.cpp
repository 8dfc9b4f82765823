// The block-animation entry points of View: they declare an
// AnimationTransaction, run the caller's changes inside it and schedule the
// completion on the main queue.
#include "platform/foundation/runloop/DispatchQueue.h"
#include "platform/ui/animation/Transition.h"
#include "platform/ui/view/AnimationTransaction.h"
#include "platform/ui/view/View.h"

#include <chrono>
#include <cmath>

namespace ui {

namespace {

// Runs the completion once on the main queue, always with true; a null completion schedules
// nothing. The delay in seconds is rounded up to whole milliseconds, so 0.35 s waits 350 ms and
// any positive delay waits at least 1 ms.
void scheduleCompletion(double after, View::Completion completion) {
    if (!completion)
        return;
    auto run = [completion = std::move(completion)] { completion(true); };
    if (after <= 0) {
        foundation::DispatchQueue::main().async(std::move(run));
        return;
    }
    const auto delay = std::chrono::milliseconds(static_cast<long long>(std::ceil(after * 1000)));
    foundation::DispatchQueue::main().asyncAfter(delay, std::move(run));
}

void runTransaction(AnimationTransaction& transaction, const View::Animations& animations,
                    View::Completion completion) {
    // run returns how many animations the changes recorded. The completion waits for the delay
    // plus the duration, so a 0.1 s delay and a 0.25 s duration fire it after 350 ms.
    const int recorded = transaction.run(animations);
    // Without animations (switched off, nothing changed) the completion still
    // comes from the run loop, never from inside this call.
    const double after = recorded > 0 ? transaction.delay() + transaction.duration() : 0;
    scheduleCompletion(after, std::move(completion));
}

} // namespace

void View::animate(double duration, const Animations& animations, Completion completion) {
    // Shorthand for the next overload, with no delay and no options.
    animate(duration, 0, AnimationOptions::none, animations, std::move(completion));
}

void View::animate(double duration, double delay, AnimationOptions options, const Animations& animations,
                   Completion completion) {
    // std::nullopt leaves the transaction without spring parameters; the overload below passes a
    // Spring instead.
    AnimationTransaction transaction(duration, delay, options, std::nullopt);
    runTransaction(transaction, animations, std::move(completion));
}

void View::animate(double duration, double delay, double dampingRatio, double initialVelocity,
                   AnimationOptions options, const Animations& animations, Completion completion) {
    AnimationTransaction transaction(duration, delay, options,
                                     AnimationTransaction::Spring{dampingRatio, initialVelocity});
    runTransaction(transaction, animations, std::move(completion));
}

void View::transition(const std::shared_ptr<View>& view, double duration, AnimationOptions options,
                      const Animations& animations, Completion completion) {
    AnimationTransaction transaction(duration, 0, options, std::nullopt);
    // The caller's changes are recorded first. The fade below adds one to the count, so the
    // completion waits for the duration even when the changes animated nothing.
    int recorded = transaction.run(animations);
    // There is no fade when the view is null, animations are switched off, or the duration is zero
    // or negative.
    if (view && AnimationTransaction::enabled() && duration > 0) {
        // Every style is shown as a cross-fade of the old and new content.
        if (transitionOf(options) != AnimationOptions::transitionNone) {
            auto transition = Transition::create();
            transition->type = Transition::Type::fade;
            transition->duration = duration;
            view->layer()->addAnimation(*transition, "transition");
            ++recorded;
        }
    }
    // Transitions take no delay, so the completion waits only the duration.
    scheduleCompletion(recorded > 0 ? duration : 0, std::move(completion));
}

void View::performWithoutAnimation(const Animations& actions) {
    // Restores the earlier setting rather than switching animations on, so a nested call, or one
    // made while animations are off, leaves them off.
    const bool wasEnabled = AnimationTransaction::enabled();
    AnimationTransaction::setEnabled(false);
    if (actions)
        actions();
    AnimationTransaction::setEnabled(wasEnabled);
}

bool View::areAnimationsEnabled() {
    return AnimationTransaction::enabled();
}

void View::setAnimationsEnabled(bool enabled) {
    AnimationTransaction::setEnabled(enabled);
}

} // namespace ui
