#pragma once

#include "platform/ui/event/GestureRecognizer.h"

namespace ui {

// A discrete tap.
class PLATFORM_API TapGestureRecognizer : public GestureRecognizer {
public:
    static std::shared_ptr<TapGestureRecognizer> create();
    int numberOfTapsRequired = 1;

protected:
    TapGestureRecognizer() = default;
};

} // namespace ui
