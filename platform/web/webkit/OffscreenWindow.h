#pragma once

#include <gtk/gtk.h>

namespace web::engine {

// A GTK 4 window for a view that is drawn but never seen. GTK 4 has no
// offscreen window, and WebKit neither lays out nor snapshots a view whose
// window is not mapped; so the window is mapped. On X11 it is mapped out of
// sight, past the top left corner of the screen and out of the window
// manager's hands. Elsewhere (Wayland) a client cannot place its windows, and
// the window is shown where the compositor puts it.
GtkWidget* newOffscreenWindow(GtkWidget* child);

} // namespace web::engine
