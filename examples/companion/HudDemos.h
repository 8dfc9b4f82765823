#pragma once

#include <memory>
#include <platform/foundation/runloop/Timer.h>
#include <string>

namespace companion {

// The HUD's parts, one tap each: every indicator animation in turn, every
// drawn icon in turn, a symbol icon, the still success and error images, and
// the progress ring filled by a timer.
class HudDemos {
public:
    // Shows the next indicator animation, with its name, until the next tap
    // of any HUD button; returns the name.
    std::string showNextIndicator();
    // Shows the next drawn icon (check mark, cross, plus); it hides by itself.
    void showNextAnimatedIcon();
    // Shows the next symbol icon; it hides by itself.
    void showNextSymbolIcon();
    void showSuccessImage();
    void showErrorImage();
    // Fills the ring in steps of 5 % every 0.1 s, then shows the check mark.
    void runProgress();
    // Fades out whatever the HUD shows.
    void dismiss();

private:
    void stopProgress();

    std::size_t m_indicator = 0;
    std::size_t m_animatedIcon = 0;
    std::size_t m_symbolIcon = 0;
    std::unique_ptr<foundation::Timer> m_progressTimer;
    int m_progressSteps = 0;
};

} // namespace companion
