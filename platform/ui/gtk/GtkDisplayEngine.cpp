#include "platform/gtk/GtkStart.h"
#include "platform/ui/gtk/EngineInterface.h"
#include "platform/ui/gtk/GtkDisplayWindow.h"

#include <gtk/gtk.h>

namespace ui::engine {

namespace {

class GtkDisplayEngine final : public DisplayEngine {
public:
    std::unique_ptr<DisplayWindow> createWindow(WindowClient& client) override {
        return std::make_unique<GtkDisplayWindow>(client);
    }
};

std::expected<DisplayEngine*, std::string> start() {
    // Each frame is one image the platform's renderer drew; GTK's Cairo
    // renderer paints it without a GL context, which on a desktop without
    // hardware GL (or a virtual X server) halves start-up time and memory.
    // A user's own choice stays.
    g_setenv("GSK_RENDERER", "cairo", FALSE);
    if (!gtk_init_check())
        return std::unexpected(
            std::string("GTK cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)"));
    static GtkDisplayEngine engine;
    return &engine;
}

const DisplayEngineInterface table{{displayEngineVersion, sizeof(DisplayEngineInterface)}, start};

} // namespace

} // namespace ui::engine

extern "C" __attribute__((visibility("default"))) const ui::engine::DisplayEngineInterface* ui_engine_gtk() {
    return &ui::engine::table;
}
