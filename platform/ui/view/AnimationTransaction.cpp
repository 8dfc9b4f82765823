/*
 * Keeps a process-wide stack of transactions and a global on/off flag. run pushes this
 * transaction, calls the block and pops it again, so view setters called inside can find it
 * through current() and call record. record turns one property change into a spring or curve
 * animation on the layer and counts it toward run's result.
 */
#include "platform/ui/view/AnimationTransaction.h"

#include "platform/ui/animation/BasicAnimation.h"
#include "platform/ui/animation/MediaClock.h"
#include "platform/ui/animation/SpringAnimation.h"
#include "platform/ui/layer/Layer.h"

#include <cmath>
#include <vector>

namespace ui {

namespace {

// The innermost transaction is at the back, because nested run calls push above their outer one.
std::vector<AnimationTransaction*>& stack() {
    static std::vector<AnimationTransaction*> transactions; // main thread only
    return transactions;
}

bool& enabledFlag() {
    static bool enabled = true;
    return enabled;
}

// curveEaseInOut is the zero bit pattern, so it reaches the default branch, as do any curve bits
// not named here.
MediaTimingFunction curveFunction(AnimationOptions options) {
    switch (curveOf(options)) {
    case AnimationOptions::curveEaseIn:
        return MediaTimingFunction(MediaTimingFunction::Name::easeIn);
    case AnimationOptions::curveEaseOut:
        return MediaTimingFunction(MediaTimingFunction::Name::easeOut);
    case AnimationOptions::curveLinear:
        return MediaTimingFunction(MediaTimingFunction::Name::linear);
    default:
        return MediaTimingFunction(MediaTimingFunction::Name::easeInEaseOut);
    }
}

} // namespace

AnimationTransaction::AnimationTransaction(double duration, double delay, AnimationOptions options,
                                           std::optional<Spring> spring)
    : m_duration(duration)
    , m_delay(delay)
    , m_options(options)
    , m_spring(spring) {}

AnimationTransaction* AnimationTransaction::current() {
    // While switched off, no transaction is current even inside run, so setters apply their
    // changes without animating.
    if (!enabledFlag() || stack().empty())
        return nullptr;
    return stack().back();
}

bool AnimationTransaction::enabled() {
    return enabledFlag();
}

void AnimationTransaction::setEnabled(bool enabled) {
    enabledFlag() = enabled;
}

int AnimationTransaction::run(const std::function<void()>& animations) {
    stack().push_back(this);
    // Popping in a destructor keeps the stack balanced even if the block throws.
    struct Pop {
        ~Pop() { stack().pop_back(); }
    } pop;
    if (animations)
        animations();
    return m_recorded;
}

void AnimationTransaction::record(Layer& layer, std::string_view keyPath, const AnimationValue& from,
                                  const AnimationValue& to) {
    // A zero or negative duration adds no animation and is not counted, so the change shows at
    // once.
    if (m_duration <= 0)
        return;
    std::shared_ptr<BasicAnimation> animation;
    if (m_spring) {
        // A spring whose oscillation dies out (to 0.1 %) within the duration.
        auto spring = SpringAnimation::create(std::string(keyPath));
        // Clamped so that 6.9 / ratio never divides by zero or turns negative. E.g. ratio 0.5 and
        // duration 0.5 give omega 27.6, stiffness about 762 and damping 27.6.
        const double ratio = std::max(m_spring->dampingRatio, 0.01);
        const double omega = (ratio >= 1 ? 9.2 : 6.9 / ratio) / m_duration;
        spring->stiffness = omega * omega;
        spring->damping = 2 * ratio * omega;
        spring->initialVelocity = m_spring->initialVelocity;
        animation = spring;
    } else {
        animation = BasicAnimation::create(std::string(keyPath));
        animation->timingFunction = curveFunction(m_options);
    }
    animation->fromValue = from;
    animation->toValue = to;
    animation->duration = m_duration;
    animation->beginTime = MediaClock::now() + m_delay;
    animation->fillMode = FillMode::backwards;
    if (contains(m_options, AnimationOptions::repeat))
        animation->repeatCount = Animation::repeatForever;
    animation->autoreverses = contains(m_options, AnimationOptions::autoreverse);
    layer.addAnimation(*animation, std::string(keyPath));
    ++m_recorded;
}

} // namespace ui
