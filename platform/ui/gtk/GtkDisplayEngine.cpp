/*
 * Implements the GTK display engine and exports its table through a C entry point. start prepares
 * GTK once and hands out a static engine. The engine creates GtkDisplayWindows and opens addresses
 * through the desktop's default handler for their scheme.
 */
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

    bool canOpen(const std::string& address) override {
        // An address without a scheme can have no handler, so it cannot be opened.
        char* scheme = g_uri_parse_scheme(address.c_str());
        if (!scheme)
            return false;
        GAppInfo* handler = g_app_info_get_default_for_uri_scheme(scheme);
        g_free(scheme);
        if (!handler)
            return false;
        // Only the handler's existence matters, so the reference is released at once.
        g_object_unref(handler);
        return true;
    }

    void open(const std::string& address, std::function<void(bool)> completion) override {
        GdkAppLaunchContext* context = gdk_display_get_app_launch_context(gdk_display_get_default());
        // The completion goes to the heap because it must outlive this call; launched takes
        // ownership back.
        auto* pending = new std::function<void(bool)>(std::move(completion));
        g_app_info_launch_default_for_uri_async(address.c_str(), G_APP_LAUNCH_CONTEXT(context), nullptr,
                                                launched, pending);
        g_object_unref(context);
    }

private:
    static void launched(GObject*, GAsyncResult* result, gpointer data) {
        // Taking ownership back deletes the completion once it has been called.
        std::unique_ptr<std::function<void(bool)>> completion(static_cast<std::function<void(bool)>*>(data));
        GError* error = nullptr;
        const bool opened = g_app_info_launch_default_for_uri_finish(result, &error);
        // Failure reaches the completion as false; the error's details are dropped.
        if (error)
            g_error_free(error);
        (*completion)(opened);
    }
};

std::expected<DisplayEngine*, std::string> start() {
    // Each frame is one image the platform's renderer drew; GTK's Cairo
    // renderer paints it without a GL context, which on a desktop without
    // hardware GL (or a virtual X server) halves start-up time and memory.
    // A user's own choice stays.
    g_setenv("GSK_RENDERER", "cairo", FALSE);
    // Without a display there is no engine, and the caller gets the reason instead.
    if (!gtk_init_check())
        return std::unexpected(
            std::string("GTK cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY leads to one)"));
    // Constructed on the first successful start and never destroyed before exit.
    static GtkDisplayEngine engine;
    return &engine;
}

// The header gives displayEngineVersion and the table's own size.
const DisplayEngineInterface table{{displayEngineVersion, sizeof(DisplayEngineInterface)}, start};

} // namespace

} // namespace ui::engine

extern "C" __attribute__((visibility("default"))) const ui::engine::DisplayEngineInterface* ui_engine_gtk() {
    return &ui::engine::table;
}
