/*
 * Does X11-only work for a GTK window through Xlib on its X window: hiding it from taskbars and
 * pagers, asking to keep it below other windows, moving it, reading its position, and passing
 * ConfigureNotify events for it to a callback. The constructor hooks the display's "xevent" signal
 * only on an X11 display, and m_display stays null on any other. Each public method checks
 * m_display, directly or through xid, and returns without effect when it is null. xid is also 0
 * before the window has a surface, so calls made before realization are skipped.
 */
#include "platform/ui/gtk/X11DesktopWindow.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <gdk/x11/gdkx.h>

namespace ui::engine {

namespace {

// EWMH: the _NET_WM_STATE client message's actions.
constexpr long netWmStateAdd = 1;
// EWMH: the request comes from an application.
constexpr long sourceApplication = 1;
// How much of the window, in each direction, a place must leave on a monitor.
constexpr long long visibleCorner = 32;

// Whether the rectangle shows a corner of itself on one of the display's
// monitors (in device pixels, as X11 places windows).
bool showsOnAMonitor(GdkDisplay* display, long long x, long long y, long long width, long long height) {
    GListModel* monitors = gdk_display_get_monitors(display);
    for (guint index = 0; index < g_list_model_get_n_items(monitors); ++index) {
        auto* monitor = GDK_MONITOR(g_list_model_get_item(monitors, index));
        GdkRectangle area{};
        gdk_monitor_get_geometry(monitor, &area);
        // GDK gives monitor geometry in logical pixels, and multiplying by the scale factor gives
        // device pixels, the units X11 places windows in. A monitor at x 1920 with scale 2 starts
        // at 3840.
        const long long scale = gdk_monitor_get_scale_factor(monitor);
        // g_list_model_get_item hands back a new reference, which is dropped once the geometry and
        // scale are read.
        g_object_unref(monitor);
        const long long left = std::max(x, area.x * scale);
        const long long right = std::min(x + width, (area.x + area.width) * scale);
        const long long top = std::max(y, area.y * scale);
        const long long bottom = std::min(y + height, (area.y + area.height) * scale);
        // The overlap must be at least 32 device pixels each way, or the whole window where it is
        // smaller. A 20 × 100 window needs an overlap of 20 × 32.
        if (right - left >= std::min(width, visibleCorner) && bottom - top >= std::min(height, visibleCorner))
            return true;
    }
    // With no monitors, or none overlapping enough, the place is refused.
    return false;
}

} // namespace

X11DesktopWindow::X11DesktopWindow(GtkWindow* window, void (*configured)(gpointer), gpointer self)
    : m_window(window)
    , m_configured(configured)
    , m_self(self) {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
    if (!GDK_IS_X11_DISPLAY(display))
        return;
    // A reference is held so the display outlives the handler, which the destructor disconnects
    // before releasing it.
    m_display = GDK_DISPLAY(g_object_ref(display));
    m_handler = g_signal_connect(display, "xevent", G_CALLBACK(xevent), this);
}

X11DesktopWindow::~X11DesktopWindow() {
    if (!m_display)
        return;
    g_signal_handler_disconnect(m_display, m_handler);
    g_object_unref(m_display);
}

unsigned long X11DesktopWindow::xid() const {
    GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(m_window));
    // 0 means there is no X window, either because the display is not X11 or because the window
    // has no surface yet.
    return m_display && surface ? gdk_x11_surface_get_xid(surface) : 0;
}

gboolean X11DesktopWindow::xevent(GdkDisplay*, gpointer event, gpointer self) {
    auto* window = static_cast<X11DesktopWindow*>(self);
    const auto* x = static_cast<const XEvent*>(event);
    // The signal carries every X event on the display; only ConfigureNotify events for this window
    // reach the callback.
    if (x->type == ConfigureNotify && x->xconfigure.window == window->xid())
        window->m_configured(window->m_self);
    // GDK goes on with the event.
    return FALSE;
}

void X11DesktopWindow::skipTaskbarAndPager() {
    GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(m_window));
    if (!m_display || !surface)
        return;
    gdk_x11_surface_set_skip_taskbar_hint(surface, TRUE);
    gdk_x11_surface_set_skip_pager_hint(surface, TRUE);
}

void X11DesktopWindow::keepBelow() {
    const Window window = xid();
    if (!window)
        return;
    ::Display* display = gdk_x11_display_get_xdisplay(m_display);
    const Atom state = gdk_x11_get_xatom_by_name_for_display(m_display, "_NET_WM_STATE");
    const Atom below = gdk_x11_get_xatom_by_name_for_display(m_display, "_NET_WM_STATE_BELOW");
    // GDK writes the state afresh as it maps the window; this adds to it.
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeAppend,
                    reinterpret_cast<const unsigned char*>(&below), 1);
    // The request form, sent to the root window with the substructure masks, reaches a window
    // manager that already manages the window. data.l[2] stays zero from value-initialization, so
    // no second state is named.
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window;
    message.xclient.message_type = state;
    message.xclient.format = 32;
    message.xclient.data.l[0] = netWmStateAdd;
    message.xclient.data.l[1] = static_cast<long>(below);
    message.xclient.data.l[3] = sourceApplication;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &message);
}

void X11DesktopWindow::moveTo(ScreenPosition position) {
    const Window window = xid();
    if (!window)
        return;
    ::Display* display = gdk_x11_display_get_xdisplay(m_display);
    XWindowAttributes attributes{};
    // If the attributes can't be read, or too little of the window at its current size would show
    // there, the window stays where it is.
    if (!XGetWindowAttributes(display, window, &attributes) ||
        !showsOnAMonitor(m_display, position.x, position.y, attributes.width, attributes.height))
        return;
    // The position is in root-window device pixels, the same units showsOnAMonitor checked.
    XMoveWindow(display, window, position.x, position.y);
}

std::optional<ScreenPosition> X11DesktopWindow::position() const {
    const Window window = xid();
    if (!window)
        return std::nullopt;
    ::Display* display = gdk_x11_display_get_xdisplay(m_display);
    int x = 0, y = 0;
    Window child = 0;
    // Translating the window's own (0, 0) into root coordinates gives its top-left corner on the
    // screen. If Xlib reports failure, such as windows on different screens, no position is
    // returned.
    if (!XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        return std::nullopt;
    return ScreenPosition{x, y};
}

} // namespace ui::engine
