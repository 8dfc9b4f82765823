#pragma once

#include "platform/foundation/Export.h"

namespace ui {

// A screen is drawn again only when something it shows changed. Every change
// of a layer's model, sublayers or animations, and every view asking to be
// laid out again, is noted here; a process that shows windows listens and
// schedules one frame, a headless one pays a test of a null pointer.
class PLATFORM_API LayerChanges {
public:
    // Called from any thread; the listener decides what to do about it.
    using Listener = void (*)();

    // Something a screen may show changed.
    static void note();
    // The one listener of the process (the display, once connected); null stops listening.
    static void setListener(Listener listener);
};

} // namespace ui
