#pragma once

#include <optional>

namespace ui {

// A place on the desktop's screen, in the display's pixels from the top-left
// corner of its whole area (on X11, the root window's coordinates).
struct ScreenPosition {
    // Pixels from the left edge.
    int x = 0;
    // Pixels from the top edge.
    int y = 0;

    // Same place.
    bool operator==(const ScreenPosition&) const = default;
};

// How a top-level window shows on a desktop display beyond its content, as a
// desktop widget asks:
//
//     window->setWindowStyle({.decorated = false, .keptBelow = true,
//                             .movedByBackground = true, .position = saved});
//
// Read when the window is shown (makeKeyAndVisible). On X11 every setting
// holds. On Wayland a client can neither place nor stack its windows: the
// window is undecorated and moved by dragging as asked, but the compositor
// chooses its place and stacking, and no move is ever reported.
struct WindowStyle {
    // The window manager's title bar and borders.
    bool decorated = true;
    // Kept below normal windows and out of taskbars and pagers, as a piece of
    // the desktop is.
    bool keptBelow = false;
    // A press on the window's background (where no view takes touches)
    // starts moving the window with the pointer instead of a touch.
    bool movedByBackground = false;
    // Where the window's top-left corner goes; none: where the window manager
    // puts it. A place that would leave the window off every monitor is not
    // taken, so a stale place cannot hide it.
    std::optional<ScreenPosition> position;

    // Same settings.
    bool operator==(const WindowStyle&) const = default;
};

} // namespace ui
