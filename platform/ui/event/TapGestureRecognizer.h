#pragma once

#include "platform/ui/event/GestureRecognizer.h"

namespace ui {

// A discrete tap.
class PLATFORM_API TapGestureRecognizer : public GestureRecognizer {
public:
    // A recognizer of single taps.
    static std::shared_ptr<TapGestureRecognizer> create();
    // How many taps in a row make the gesture; 1 by default.
    int numberOfTapsRequired = 1;

protected:
    TapGestureRecognizer() = default;

    // A touch that lifts inside the view, within a small distance of where it
    // went down, is a tap; enough taps in a row, each soon after the one
    // before, near it, make the gesture.
    void touchBegan(const Touch& touch) override;
    // Counts a tap, and recognizes once there are enough of them.
    void touchEnded(const Touch& touch) override;
    // Starts counting taps again.
    void touchCancelled(const Touch& touch) override;

private:
    graphics::Point m_start;
    graphics::Point m_lastTap;
    double m_lastTapTime = 0;
    int m_taps = 0;
};

} // namespace ui
