#pragma once

#include "platform/ui/display/WindowStyle.h"

#include <gtk/gtk.h>
#include <optional>

namespace ui::engine {

// What GTK 4 leaves out for a top-level window on an X11 display, done on
// its X window: stacking below others, placing it, reading its place, and
// hearing when the window system moved it. Every call does nothing (or
// answers none) on any other display, where a client may neither place nor
// stack its windows.
class X11DesktopWindow {
public:
    // Calls `configured(self)` for each change of the window's geometry
    // the server reports.
    X11DesktopWindow(GtkWindow* window, void (*configured)(gpointer self), gpointer self);
    ~X11DesktopWindow();
    X11DesktopWindow(const X11DesktopWindow&) = delete;
    X11DesktopWindow& operator=(const X11DesktopWindow&) = delete;

    // Out of taskbars and pagers; once realized, before it is mapped.
    void skipTaskbarAndPager();
    // Below normal windows, once mapped: the state set on the window for a
    // window manager that has yet to manage it, and asked of the one that
    // does.
    void keepBelow();
    // The window's top-left corner to `position`, once mapped; not when
    // less than a corner of the window would show on any monitor there.
    void moveTo(ScreenPosition position);
    // Where the window's top-left corner is on the screen.
    std::optional<ScreenPosition> position() const;

private:
    static gboolean xevent(GdkDisplay* display, gpointer event, gpointer self);
    unsigned long xid() const;

    GtkWindow* m_window;
    void (*m_configured)(gpointer);
    gpointer m_self;
    GdkDisplay* m_display = nullptr;
    gulong m_handler = 0;
};

} // namespace ui::engine
