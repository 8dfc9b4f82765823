/*
 * Checks the bundle, its extension executable, the bundle identifier, the shared settings store
 * and the runtime folder, in that order. At the first failure it returns 1 with a message;
 * otherwise it runs the host on the GLib main loop until SIGTERM or SIGINT. The extension process,
 * the widget host and its outputs are built first. The control socket, the store watcher, the
 * network and resume watchers and SIGHUP all lead to one reload-everything action. Locals are
 * destroyed in reverse order, so the host and the outputs go before the extension they were given.
 */
#include "app/dewdrop-host/glue/HostRun.h"

#include "app/dewdrop-host/core/HostLog.h"
#include "app/dewdrop-host/core/WidgetHost.h"
#include "app/dewdrop-host/core/WindowPlace.h"
#include "app/dewdrop-host/glue/ContainerWatcher.h"
#include "app/dewdrop-host/glue/ControlSocket.h"
#include "app/dewdrop-host/glue/ServeProcess.h"
#include "app/dewdrop-host/glue/SystemHostClock.h"
#include "app/dewdrop-host/glue/SystemWatchers.h"
#include "app/dewdrop-host/outputs/BarOutput.h"
#include "app/dewdrop-host/outputs/PngOutput.h"
#include "app/dewdrop-host/outputs/WindowOutput.h"
#include "platform/foundation/files/Bundle.h"
#include "platform/foundation/files/SettingsStore.h"
#include "platform/ui/display/Display.h"

#include <csignal>
#include <functional>
#include <glib-unix.h>
#include <iostream>
#include <unistd.h>

namespace dewdrophost {

namespace fs = std::filesystem;

namespace {

int failure(const std::string& message) {
    std::cerr << "dewdrop-host: " << message << '\n';
    return 1;
}

} // namespace

int runHost(const HostConfig& config) {
    if (!config.bundle)
        return failure("no bundle: set `bundle` in " + defaultConfigPath().string() + " or pass --bundle");
    // The extension is the executable PlugIns/Dewdrop.appex/Dewdrop inside the bundle; access()
    // checks that it exists and that this user may run it.
    const fs::path executable = *config.bundle / "PlugIns" / "Dewdrop.appex" / "Dewdrop";
    if (::access(executable.c_str(), X_OK) != 0)
        return failure(executable.string() + " is not an executable extension");
    const auto app = foundation::Bundle::open(*config.bundle);
    const auto identifier = app ? app->identifier() : std::nullopt;
    if (!identifier)
        return failure(config.bundle->string() + " has no bundle identifier in its Info.plist");
    // The store the extension reads its credential and settings from.
    const auto store = foundation::SettingsStore::named("group." + *identifier);
    if (!store)
        return failure("no shared store for " + *identifier);
    const auto runtime = runtimeFolder();
    if (!runtime)
        return failure(runtime.error());

    // A bar that goes away ends the host through a failed write, not a signal.
    std::signal(SIGPIPE, SIG_IGN);
    SystemHostClock clock;
    ServeProcess extension(clock, ServeProcess::Options{.executable = executable});
    // The predicate reads the store on every call, so the host learns whether an `accessToken` is
    // present at that moment, not only at start.
    auto host = WidgetHost::create(clock, extension, config.kinds,
                                   [store] { return store->value("accessToken").has_value(); });
    // The windows show the PNG files: with a window, they are drawn too.
    std::shared_ptr<PngOutput> pictures;
    if (config.png || config.window) {
        pictures = PngOutput::create(extension, *runtime, config.scale);
        host->addOutput(pictures);
    }
    std::unique_ptr<WindowOutput> windows;
    if (config.window) {
        // Without a display the other outputs go on; the window waits for the
        // next start.
        if (auto connected = ui::Display::connect(); !connected) {
            hostLog().log(foundation::LogType::error, "no window: %{public}@", {connected.error()});
        } else {
            windows = std::make_unique<WindowOutput>(defaultStateFolder(), config.scale);
            // `windows` is captured by reference to this function's local, so the handler is only
            // valid while runHost is running.
            pictures->setDrawnHandler([&windows, output = pictures.get()](const std::string& kind) {
                windows->pictureDrawn(kind, output->imagePath(kind));
            });
        }
    }
    if (config.bar)
        host->addOutput(std::make_shared<BarOutput>(std::cout, config.shownInBar()));

    // Through a weak pointer, a reason that arrives after the host is gone is still logged but
    // reloads nothing.
    const auto reloadAll = [weak = std::weak_ptr<WidgetHost>(host)](const char* why) {
        hostLog().log(foundation::LogType::defaultType, "reloading every timeline: %{public}@", {why});
        if (auto locked = weak.lock())
            locked->reloadAll();
    };
    auto control =
        ControlServer::listen(*runtime / "control", [&](const std::string& command) -> std::string {
            if (command == "reload") {
                reloadAll("asked by dewdrop-host reload");
                return "reloading every timeline\n";
            }
            if (command == "status")
                return host->status();
            // Any other command gets an `error:` line, which the subcommands in main turn into
            // exit code 1.
            return "error: unknown command\n";
        });
    if (!control)
        return failure(control.error());
    auto watcher = ContainerWatcher::watch(clock, store->filePath(),
                                           [&] { reloadAll("the companion app changed the shared store"); });
    if (!watcher)
        return failure(watcher.error());
    NetworkWatcher network([&] { reloadAll("the network came back"); });
    ResumeWatcher resume([&] { reloadAll("the machine resumed"); });

    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    // Unary plus turns the captureless lambda into the plain function pointer GLib takes; the
    // source is kept and is removed after the loop returns.
    const auto quit = +[](gpointer data) {
        g_main_loop_quit(static_cast<GMainLoop*>(data));
        return gboolean(G_SOURCE_CONTINUE);
    };
    const guint term = g_unix_signal_add(SIGTERM, quit, loop);
    const guint interrupt = g_unix_signal_add(SIGINT, quit, loop);
    // Passed by address as the SIGHUP source's data, so it must outlive that source, which is
    // removed before this function returns.
    std::function<void()> hangUp = [&] { reloadAll("SIGHUP"); };
    const guint hup = g_unix_signal_add(
        SIGHUP,
        +[](gpointer data) {
            (*static_cast<std::function<void()>*>(data))();
            return gboolean(G_SOURCE_CONTINUE);
        },
        &hangUp);

    // The host is started only after every output and watcher is attached; the loop then blocks
    // until a quit signal.
    host->start();
    g_main_loop_run(loop);

    // Removing the signal sources keeps later signals from reaching the loop freed below or the
    // `hangUp` about to leave scope.
    g_source_remove(term);
    g_source_remove(interrupt);
    g_source_remove(hup);
    g_main_loop_unref(loop);
    return 0;
}

} // namespace dewdrophost
