#include "platform/gtk/GtkStart.h"

#include <gtk/gtk.h>

namespace gtk {

std::expected<void, std::string> start() {
    if (gtk_is_initialized())
        return {};
    // Written before GTK's first read of it, on the main thread; an existing
    // value, even an empty one, is the caller's choice and stays.
    g_setenv("GSK_RENDERER", "cairo", FALSE);
    if (!gtk_init_check())
        return std::unexpected(std::string("GTK cannot open a display (is DISPLAY set?)"));
    return {};
}

} // namespace gtk
