/*
 * Runs each HUD demo from one tap: the show methods call stopProgress first, so a progress fill
 * still running cannot draw over what they show next. The indicator, drawn icon and symbol icon
 * demos each keep their own counter, taken modulo their list so that taps cycle around it.
 * runProgress owns a repeating timer that advances the ring and ends with a check mark.
 */
#include "HudDemos.h"

#include <array>
#include <chrono>
#include <zelutils/hud/ProgressHUD.h>

namespace companion {

namespace {

// Pairs an animation with the name the HUD shows under it.
struct NamedIndicator {
    zel::AnimationType type;
    const char* name;
};

constexpr std::array indicators{
    NamedIndicator{zel::AnimationType::systemActivityIndicator, "Activity indicator"},
    NamedIndicator{zel::AnimationType::horizontalCirclesPulse, "Circles pulse"},
    NamedIndicator{zel::AnimationType::lineScaling, "Line scaling"},
    NamedIndicator{zel::AnimationType::singleCirclePulse, "Circle pulse"},
    NamedIndicator{zel::AnimationType::multipleCirclePulse, "Circles ripple"},
    NamedIndicator{zel::AnimationType::singleCircleScaleRipple, "Scale ripple"},
    NamedIndicator{zel::AnimationType::multipleCircleScaleRipple, "Scale ripples"},
    NamedIndicator{zel::AnimationType::circleSpinFade, "Circle spin fade"},
    NamedIndicator{zel::AnimationType::lineSpinFade, "Line spin fade"},
    NamedIndicator{zel::AnimationType::circleRotateChase, "Rotate chase"},
    NamedIndicator{zel::AnimationType::circleStrokeSpin, "Stroke spin"},
};

// Parallel to animatedIconTexts: text i is shown with icon i.
constexpr std::array<zel::AnimatedIcon, 3> animatedIcons{zel::AnimatedIcon::succeed,
                                                         zel::AnimatedIcon::failed, zel::AnimatedIcon::added};
constexpr std::array<const char*, 3> animatedIconTexts{"Watered", "Soil sensor offline", "Plant added"};

} // namespace

std::string HudDemos::showNextIndicator() {
    stopProgress();
    // The counter counts up without bound and the modulo picks the entry: with 11 indicators the
    // first tap shows entry 0, the eleventh entry 10 and the twelfth entry 0 again.
    const NamedIndicator& indicator = indicators[m_indicator++ % indicators.size()];
    zel::ProgressHUD::setAnimationType(indicator.type);
    zel::ProgressHUD::show(std::string(indicator.name), true);
    return indicator.name;
}

void HudDemos::showNextAnimatedIcon() {
    stopProgress();
    const std::size_t index = m_animatedIcon++ % animatedIcons.size();
    zel::ProgressHUD::show(std::string(animatedIconTexts[index]), animatedIcons[index], true, std::nullopt);
}

void HudDemos::showNextSymbolIcon() {
    stopProgress();
    const zel::AlertIcon icon = zel::allAlertIcons[m_symbolIcon++ % zel::allAlertIcons.size()];
    zel::ProgressHUD::show(std::string(zel::symbolName(icon)), icon, true, std::nullopt);
}

void HudDemos::showSuccessImage() {
    stopProgress();
    zel::ProgressHUD::showSuccess("Reminder saved", std::nullopt, true, std::nullopt);
}

void HudDemos::showErrorImage() {
    stopProgress();
    zel::ProgressHUD::showError("No connection", std::nullopt, true, std::nullopt);
}

void HudDemos::runProgress() {
    stopProgress();
    // Restarts the count so that a second run fills from empty.
    m_progressSteps = 0;
    zel::ProgressHUD::showProgress("Syncing plants", 0, true);
    // Ticks every 100 ms: steps 1 to 19 show 0.05 to 0.95, and step 20, 2 s in, stops the timer
    // and shows the check mark.
    m_progressTimer = foundation::Timer::scheduled(
        std::chrono::milliseconds(100),
        [this] {
            const int step = ++m_progressSteps;
            if (step < 20) {
                zel::ProgressHUD::showProgress("Syncing plants", step / 20.0, true);
                return;
            }
            stopProgress();
            zel::ProgressHUD::showSucceed("Synced", true, std::nullopt);
        },
        true);
}

void HudDemos::dismiss() {
    stopProgress();
    zel::ProgressHUD::dismiss();
}

// Dropping the held timer is how every demo ends a fill in progress.
void HudDemos::stopProgress() {
    m_progressTimer.reset();
}

} // namespace companion
