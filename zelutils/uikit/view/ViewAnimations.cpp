/*
 * Wraps platform animations in ready-made effects. Block animations change alpha and transform to
 * show, hide and scale a view. Layer animations are added to the view's layer under fixed or given
 * keys. The block-based helpers capture a shared pointer to the view taken from shared_from_this,
 * so the view stays alive until their closures have run. The view must therefore already be owned
 * by a shared_ptr.
 */
#include "zelutils/uikit/view/ViewAnimations.h"

#include "platform/ui/animation/BasicAnimation.h"
#include "platform/ui/animation/KeyframeAnimation.h"
#include "platform/ui/animation/SpringAnimation.h"

#include <cmath>
#include <limits>

namespace zel {

namespace {

// The static_pointer_cast turns whatever shared_from_this yields into a View pointer that the
// closures can hold.
std::shared_ptr<ui::View> retain(ui::View& view) {
    return std::static_pointer_cast<ui::View>(view.shared_from_this());
}

} // namespace

void setIsHidden(ui::View& view, bool hidden, bool animated) {
    if (!animated) {
        view.setHidden(hidden);
        return;
    }
    // Only a hidden view that is about to be shown is set to alpha 0 first, so it does not appear
    // at full alpha before the fade. A visible view being hidden fades from its current alpha.
    if (view.isHidden() && !hidden) {
        view.setAlpha(0);
        view.setHidden(false);
    }
    auto self = retain(view);
    // The completion ignores its finished flag, so the hidden value is applied even when the fade
    // reports that it did not finish.
    ui::View::animate(
        0.25, [self, hidden] { self->setAlpha(hidden ? 0 : 1); },
        [self, hidden](bool) { self->setHidden(hidden); });
}

void animateView(ui::View& view, graphics::Point center, double width, double duration, float repeatCount) {
    auto slide = ui::BasicAnimation::create("position");
    slide->duration = duration;
    slide->repeatCount = repeatCount;
    // With autoreverses each repeat goes there and back. For example, duration 0.5 and repeatCount
    // 2 give a slide of 2 s in all.
    slide->autoreverses = true;
    slide->fromValue = graphics::Point{center.x - width, center.y};
    slide->toValue = graphics::Point{center.x + width, center.y};
    slide->isRemovedOnCompletion = true;
    // The animation is stored under its own key path, which is "position" here.
    view.layer()->addAnimation(*slide, slide->keyPath);
}

void applyPulsatingAnimation(ui::View& view, double minimumWidth, double maximumWidth,
                             const graphics::Color& color) {
    view.layer()->setBorderColor(color);
    auto pulse = ui::BasicAnimation::create("borderWidth");
    pulse->duration = 1;
    pulse->fromValue = minimumWidth;
    pulse->toValue = maximumWidth;
    pulse->timingFunction = ui::MediaTimingFunction(ui::MediaTimingFunction::Name::easeInEaseOut);
    pulse->autoreverses = true;
    // To stop the pulse, call removePulsatingAnimation with the key "pulseAnimation". The border
    // colour set above stays after that.
    pulse->repeatCount = std::numeric_limits<float>::max();
    view.layer()->addAnimation(*pulse, "pulseAnimation");
}

void pulsate(ui::View& view, double duration, double fromValue, double toValue,
             const std::optional<std::string>& forKey) {
    auto spring = ui::SpringAnimation::create("transform.scale");
    spring->duration = duration;
    spring->fromValue = fromValue;
    spring->toValue = toValue;
    spring->autoreverses = true;
    spring->repeatCount = std::numeric_limits<float>::infinity();
    spring->initialVelocity = 0.5;
    spring->damping = 1.0;
    // The optional key is passed on as given. The same key given to removePulsatingAnimation
    // removes this spring.
    view.layer()->addAnimation(*spring, forKey);
}

void removePulsatingAnimation(ui::View& view, const std::string& forKey) {
    view.layer()->removeAnimation(forKey);
}

void shake(ui::View& view, float count, double duration, float withTranslation) {
    auto animation = ui::KeyframeAnimation::create("transform.translation.x");
    animation->timingFunction = ui::MediaTimingFunction(ui::MediaTimingFunction::Name::linear);
    // A count that is not above 0 plays once, so the duration is not divided by it.
    animation->repeatCount = count > 0 ? count : 0;
    const float repeats = animation->repeatCount;
    // For example, count 3 and duration 0.6 give 0.2 per repetition, while count 0 keeps the full
    // 0.6.
    animation->duration = repeats > 0 ? duration / repeats : duration;
    animation->autoreverses = true;
    animation->values = {static_cast<double>(withTranslation), static_cast<double>(-withTranslation)};
    view.layer()->addAnimation(*animation, "shake");
}

void hideWithTransition(ui::View& view, double withDuration) {
    auto self = retain(view);
    // The transition runs on the view itself. The view ends hidden with alpha 0, so showing it
    // again needs the alpha restored, as the animated setIsHidden does.
    ui::View::transition(
        self, withDuration, ui::AnimationOptions::curveEaseOut, [self] { self->setAlpha(0); },
        [self](bool) { self->setHidden(true); });
}

void fadeIn(ui::View& view, double withDuration) {
    auto self = retain(view);
    // The shrink is applied at once, outside the animation, so the spring starts from 1 %. The
    // arguments are the duration, no delay, damping 1.0, initial velocity 0 and no options.
    view.setTransform(graphics::AffineTransform::scale(0.01, 0.01));
    ui::View::animate(withDuration, 0, 1.0, 0, ui::AnimationOptions::none,
                      [self] { self->setTransform(graphics::AffineTransform::identity()); });
}

void scaleAnimation(ui::View& view, double duration) {
    auto self = retain(view);
    ui::View::animate(
        duration, [self] { self->setTransform(graphics::AffineTransform::scale(0.95, 0.95)); },
        [self, duration](bool) {
            ui::View::animate(duration,
                              [self] { self->setTransform(graphics::AffineTransform::identity()); });
        });
}

// The fields are set on the caller's own transition object, so the returned reference is that same
// object.
ui::Transition& push(ui::Transition& transition) {
    transition.duration = 0.35;
    transition.type = ui::Transition::Type::push;
    transition.subtype = ui::Transition::Subtype::fromRight;
    return transition;
}

} // namespace zel
