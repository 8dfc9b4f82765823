#include "platform/web/webkit/OffscreenWindow.h"

#include <X11/Xlib.h>
#include <gdk/x11/gdkx.h>

namespace web::engine {

namespace {

// Far enough left and up that a window of any size the page is given stays
// off every screen, within X's 16-bit coordinates.
constexpr int hiddenPosition = -20000;

void placeOutOfSight(GtkWidget* window) {
    GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window));
    if (!GDK_IS_X11_SURFACE(surface))
        return;
    Display* display = gdk_x11_display_get_xdisplay(gdk_surface_get_display(surface));
    const Window xWindow = gdk_x11_surface_get_xid(surface);
    XSetWindowAttributes attributes{};
    // The window manager would otherwise frame, place and list it.
    attributes.override_redirect = True;
    XChangeWindowAttributes(display, xWindow, CWOverrideRedirect, &attributes);
    XMoveWindow(display, xWindow, hiddenPosition, hiddenPosition);
}

} // namespace

GtkWidget* newOffscreenWindow(GtkWidget* child) {
    GtkWidget* window = gtk_window_new();
    gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
    gtk_window_set_child(GTK_WINDOW(window), child);
    gtk_widget_realize(window);
    placeOutOfSight(window);
    gtk_window_present(GTK_WINDOW(window));
    return window;
}

} // namespace web::engine
