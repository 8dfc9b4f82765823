// The main-thread work of the HUD: the show steps in the order a show runs
// them, the auto-dismiss, and hiding, removing and tearing down.
#include "platform/ui/event/NotificationCenter.h"
#include "platform/ui/event/SystemNotifications.h"
#include "platform/ui/view/ActivityIndicatorView.h"
#include "platform/ui/window/Window.h"
#include "zelutils/foundation/text/Substrings.h"
#include "zelutils/hud/AnimatedIconBuilder.h"
#include "zelutils/hud/IndicatorBuilder.h"
#include "zelutils/hud/ProgressHUD.h"

#include <algorithm>

namespace zel {

namespace {

// Shared by the fade-in, the return from an overtaken fade-out and the fade-out itself.
constexpr double fadeDuration = 0.15;
// The box starts 1.4 times larger and settles at 1/1.4 of its size, about 0.71.
constexpr double appearScale = 1.4;
constexpr ui::AnimationOptions fadeOptions =
    ui::AnimationOptions::allowUserInteraction | ui::AnimationOptions::curveEaseIn;

// Each of these is routed to setupPosition:, which tells show from hide by the notification's
// name.
const ui::NotificationName* observedNotifications[] = {
    &ui::keyboardWillShowNotification,
    &ui::keyboardWillHideNotification,
    &ui::keyboardDidShowNotification,
    &ui::keyboardDidHideNotification,
    &ui::deviceOrientationDidChangeNotification,
};

void detach(const std::shared_ptr<ui::View>& view) {
    if (view)
        view->removeFromSuperview();
}

} // namespace

void ProgressHUD::registerObservers() {
    // The backdrop exists only from a show to the next tear-down, so observers are added once per
    // presentation; this must run before setupBackgroundView creates it, or none would be added.
    if (m_viewBackground)
        return;
    auto& center = ui::NotificationCenter::defaultCenter();
    for (const ui::NotificationName* name : observedNotifications)
        center.addObserver(shared_from_this(), "setupPosition:", *name);
}

void ProgressHUD::setupBackgroundView(bool interaction) {
    if (!m_viewBackground) {
        // Sized to the HUD's own bounds, the main screen's; setupPosition later sets it to the
        // window's bounds.
        m_viewBackground = ui::View::create(bounds());
        firstWindowOrNew()->addSubview(m_viewBackground);
    }
    // Applied on every show, so an interactive show over a blocking one clears the colour again.
    m_viewBackground->setBackgroundColor(interaction ? graphics::Color::clear()
                                                     : appearance().colorBackground);
    // An interactive backdrop swallows the touches meant for the application.
    m_viewBackground->setUserInteractionEnabled(!interaction);
}

void ProgressHUD::setupHUDBox() {
    if (!m_toolbarHUD) {
        m_toolbarHUD = ui::Toolbar::create();
        m_toolbarHUD->setTranslucent(true);
        m_toolbarHUD->setClipsToBounds(true);
        m_toolbarHUD->layer()->setCornerRadius(10);
        m_toolbarHUD->layer()->setMasksToBounds(true);
        m_viewBackground->addSubview(m_toolbarHUD);
    }
    m_toolbarHUD->setBackgroundColor(appearance().colorHUD);
}

void ProgressHUD::setupStatusLabel(const std::optional<std::string>& text) {
    if (!m_labelStatus) {
        m_labelStatus = ui::Label::create();
        m_labelStatus->setTextAlignment(ui::TextAlignment::center);
        m_labelStatus->setBaselineAdjustment(ui::BaselineAdjustment::alignCenters);
        m_labelStatus->setNumberOfLines(0);
        m_toolbarHUD->addSubview(m_labelStatus);
    }
    // An empty string is stored as no text, so updateHUDSize measures nothing and the auto-dismiss
    // delay counts no characters.
    m_labelStatus->setText(text && !text->empty() ? text : std::nullopt);
    const Appearance current = appearance();
    m_labelStatus->setFont(current.fontStatus);
    m_labelStatus->setTextColor(current.colorStatus);
    // An empty text keeps the label visible, only blank.
    m_labelStatus->setHidden(!text.has_value());
}

void ProgressHUD::detachContentExcept(const ui::View* keep) {
    const std::shared_ptr<ui::View> content[] = {m_viewProgress, m_viewAnimation, m_viewAnimatedIcon,
                                                 m_staticImageView};
    // At most one content view is attached at a time; the others stay in their members, detached,
    // and a later show reuses them until tearDown drops them.
    for (const auto& view : content) {
        if (view.get() != keep)
            detach(view);
    }
}

void ProgressHUD::setupAnimationView() {
    if (!m_viewAnimation)
        m_viewAnimation = ui::View::create({0, 0, 60, 60});
    detachContentExcept(m_viewAnimation.get());
    if (!m_viewAnimation->superview())
        m_toolbarHUD->addSubview(m_viewAnimation);
    // Walks a copy, since removing a subview changes the list; with the sublayers cleared too, the
    // previous indicator is gone before a new one is built.
    for (auto subview : std::vector(m_viewAnimation->subviews()))
        subview->removeFromSuperview();
    m_viewAnimation->layer()->setSublayers({});

    const Appearance current = appearance();
    // The system spinner is drawn at 1.6 times its large style inside the 60 by 60 view; every
    // other type is drawn into the view by buildIndicator.
    if (current.animationType == AnimationType::systemActivityIndicator) {
        auto indicator = ui::ActivityIndicatorView::create(ui::ActivityIndicatorView::Style::large);
        indicator->setFrame(m_viewAnimation->bounds());
        indicator->setColor(current.colorAnimation);
        indicator->setHidesWhenStopped(true);
        indicator->startAnimating();
        indicator->setTransform(graphics::AffineTransform::scale(1.6, 1.6));
        m_viewAnimation->addSubview(indicator);
        return;
    }
    buildIndicator(current.animationType, *m_viewAnimation, current.colorAnimation);
}

void ProgressHUD::setupAnimatedIconView(AnimatedIcon icon) {
    if (!m_viewAnimatedIcon)
        m_viewAnimatedIcon = ui::View::create({0, 0, 70, 70});
    detachContentExcept(m_viewAnimatedIcon.get());
    if (!m_viewAnimatedIcon->superview())
        m_toolbarHUD->addSubview(m_viewAnimatedIcon);
    m_viewAnimatedIcon->layer()->setSublayers({});
    // Still hidden: the stroke waits for the fade-in.
    buildAnimatedIcon(icon, *m_viewAnimatedIcon, appearance().colorAnimation, alpha() == 0);
}

void ProgressHUD::setupStaticImageView(const graphics::Image& image) {
    if (!m_staticImageView)
        m_staticImageView = ui::ImageView::create(graphics::Rect{0, 0, 60, 60});
    detachContentExcept(m_staticImageView.get());
    if (!m_staticImageView->superview())
        m_toolbarHUD->addSubview(m_staticImageView);
    m_staticImageView->setImage(image);
    m_staticImageView->setContentMode(ui::ContentMode::scaleAspectFit);
}

void ProgressHUD::setupProgressView(double progress) {
    if (!m_viewProgress) {
        m_viewProgress = ProgressView::create();
        // The colour is set only when the ring is made, so a changed colorProgress reaches a ring
        // only after tearDown has dropped the old one.
        m_viewProgress->setColor(appearance().colorProgress);
        m_viewProgress->setFrame({0, 0, 70, 70});
    }
    detachContentExcept(m_viewProgress.get());
    if (!m_viewProgress->superview())
        m_toolbarHUD->addSubview(m_viewProgress);
    // A repeated showProgress reuses the ring, which then animates over 0.2 s from its last value
    // to the new one.
    m_viewProgress->setProgress(progress, 0.2);
}

void ProgressHUD::cancelTimer() {
    // Invalidated before it is dropped, so its closure cannot fire after a newer show has replaced
    // it.
    if (m_timer)
        m_timer->invalidate();
    m_timer.reset();
}

void ProgressHUD::appear() {
    // Any show wins over a fade-out still running: that fade-out's end will
    // find the presentation changed and leave the HUD alone.
    ++m_presentation;
    auto box = m_toolbarHUD;
    const auto shownScale = graphics::AffineTransform::scale(1 / appearScale, 1 / appearScale);
    // Level 0 means a fresh presentation: the HUD becomes visible at once and only the box fades
    // and shrinks in.
    if (alpha() == 0) {
        setAlpha(1);
        box->setAlpha(0);
        box->setTransform(graphics::AffineTransform::scale(appearScale, appearScale));
        ui::View::animate(fadeDuration, 0, fadeOptions, [&] {
            box->setAlpha(1);
            box->setTransform(shownScale);
        });
    } else if (m_fadingOut) {
        // Overtaking a fade-out: back to the shown look from wherever it got to.
        ui::View::animate(fadeDuration, 0, fadeOptions, [&] {
            box->setAlpha(1);
            box->setTransform(shownScale);
        });
    }
    m_fadingOut = false;
}

void ProgressHUD::scheduleAutoDismiss(std::optional<double> delay) {
    const std::string text = m_labelStatus->text().value_or("");
    // Example: "Saving" with no delay gives 6 times 0.03 plus 1.25 = 1.43 seconds.
    const double seconds = delay.value_or(static_cast<double>(characterCount(text)) * 0.03 + 1.25);
    // The timer holds the HUD weakly; when it fires, hideAnimated does nothing unless the HUD is
    // fully shown.
    std::weak_ptr<ProgressHUD> weakHUD = std::static_pointer_cast<ProgressHUD>(shared_from_this());
    m_timer = foundation::Timer::scheduled(foundation::Timer::interval(seconds), [weakHUD] {
        if (auto hud = weakHUD.lock())
            hud->hideAnimated();
    });
}

void ProgressHUD::prepare(const std::optional<std::string>& text, bool interaction) {
    // Order matters: observers before the backdrop exists, the box after the backdrop, the label
    // after the box.
    registerObservers();
    setupBackgroundView(interaction);
    setupHUDBox();
    setupStatusLabel(text);
}

void ProgressHUD::finish(bool hide, std::optional<double> delay) {
    // Size before position, since setupPosition centres the box by these bounds; the old timer is
    // cancelled before appear and the new schedule, so an earlier show's auto-dismiss cannot hide
    // this one.
    updateHUDSize();
    setupPosition(nullptr);
    cancelTimer();
    appear();
    if (hide)
        scheduleAutoDismiss(delay);
}

void ProgressHUD::presentHUD(const std::optional<std::string>& text, std::optional<AnimatedIcon> icon,
                             const std::optional<graphics::Image>& staticImage, bool hide, bool interaction,
                             std::optional<double> delay) {
    prepare(text, interaction);
    // A still image wins over an icon, and an icon over the indicator.
    if (staticImage)
        setupStaticImageView(*staticImage);
    else if (icon)
        setupAnimatedIconView(*icon);
    else
        setupAnimationView();
    finish(hide, delay);
}

void ProgressHUD::hideAnimated() {
    // Only a fully shown HUD fades out; a hidden one (level 0) is left as it is.
    if (alpha() != 1)
        return;
    m_fadingOut = true;
    // Example: a dismiss records presentation 3; a show 0.1 s later raises it to 4, so the
    // completion at 0.15 s finds 4, not 3, and tears nothing down.
    const std::uint64_t presentation = m_presentation;
    // The completion holds the HUD strongly, so it lives until the fade ends.
    auto hud = std::static_pointer_cast<ProgressHUD>(shared_from_this());
    auto box = m_toolbarHUD;
    ui::View::animate(
        fadeDuration, 0, fadeOptions,
        [&] {
            if (!box)
                return;
            box->setAlpha(0);
            box->setTransform(graphics::AffineTransform::scale(0.3, 0.3));
        },
        [hud, presentation](bool) {
            if (hud->m_presentation != presentation)
                return;
            hud->tearDown();
            hud->setAlpha(0);
        });
}

void ProgressHUD::removeNow() {
    if (alpha() != 1)
        return;
    // Raising the count makes a fade-out still running leave the HUD alone when it ends.
    ++m_presentation;
    if (m_toolbarHUD)
        m_toolbarHUD->setAlpha(0);
    tearDown();
    setAlpha(0);
}

void ProgressHUD::tearDown() {
    // Observers go first, so no keyboard notification repositions parts being removed; children
    // are detached before their parents.
    ui::NotificationCenter::defaultCenter().removeObserver(*this);
    detach(m_staticImageView);
    m_staticImageView.reset();
    detach(m_viewAnimatedIcon);
    m_viewAnimatedIcon.reset();
    detach(m_viewAnimation);
    m_viewAnimation.reset();
    detach(m_viewProgress);
    m_viewProgress.reset();
    detach(m_labelStatus);
    m_labelStatus.reset();
    detach(m_toolbarHUD);
    m_toolbarHUD.reset();
    detach(m_viewBackground);
    m_viewBackground.reset();
    cancelTimer();
    // Also reached from a fade-out's completion, so the next show starts with no parts, timer or
    // observers.
    m_fadingOut = false;
}

} // namespace zel
