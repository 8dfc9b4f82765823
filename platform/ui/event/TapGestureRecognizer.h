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
};

} // namespace ui
