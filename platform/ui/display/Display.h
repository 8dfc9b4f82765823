#pragma once

#include "platform/foundation/Export.h"

#include <expected>
#include <string>

namespace ui {

// The desktop's display, for a process that shows its windows on it. Until a
// process connects, its windows are only drawn into images, and it maps no
// toolkit: tests, tools and the widget extension never connect.
//
//     if (auto connected = ui::Display::connect(); !connected)
//         std::println(stderr, "{}", connected.error()); // and go on headless
//     window->makeKeyAndVisible(); // a top-level window on the desktop
class PLATFORM_API Display {
public:
    // Opens the display engine (a module, loaded now) and connects to the
    // desktop's display (X11 or Wayland, whichever the session offers). Calls
    // after the first answer the same. Must be called on the main thread;
    // the engine runs on the main run loop.
    static std::expected<void, std::string> connect();
    // Whether connect() succeeded.
    static bool isConnected();
};

} // namespace ui
