/*
 * Turns two system events into host callbacks. GIO's network monitor feeds each availability
 * change to a NetworkReturn, and logind's PrepareForSleep signal on the system bus calls `resumed`
 * when it carries false. The bus is fetched asynchronously, and State is shared between the
 * watcher and that pending fetch, so a fetch that finishes after the watcher is gone still touches
 * valid memory.
 */
#include "app/dewdrop-host/glue/SystemWatchers.h"

#include "app/dewdrop-host/core/HostLog.h"

#include <gio/gio.h>

namespace dewdrophost {

NetworkWatcher::NetworkWatcher(std::function<void()> returned)
    : m_return(std::move(returned))
    , m_monitor(G_NETWORK_MONITOR(g_object_ref(g_network_monitor_get_default()))) {
    // The monitor's current state is given before any signal, so NetworkReturn has a starting
    // point.
    m_return.changed(g_network_monitor_get_network_available(m_monitor));
    m_handler = g_signal_connect(m_monitor, "network-changed",
                                 G_CALLBACK(+[](GNetworkMonitor*, gboolean available, gpointer data) {
                                     static_cast<NetworkWatcher*>(data)->m_return.changed(available);
                                 }),
                                 this);
}

NetworkWatcher::~NetworkWatcher() {
    // Disconnected before the reference is dropped, since the default monitor can outlive this
    // watcher and its handler holds `this`.
    g_signal_handler_disconnect(m_monitor, m_handler);
    g_object_unref(m_monitor);
}

struct ResumeWatcher::State {
    std::function<void()> resumed;
    GCancellable* cancellable = g_cancellable_new();
    GDBusConnection* bus = nullptr;
    guint subscription = 0;
};

ResumeWatcher::ResumeWatcher(std::function<void()> resumed)
    : m_state(std::make_shared<State>()) {
    m_state->resumed = std::move(resumed);
    g_bus_get(
        G_BUS_TYPE_SYSTEM, m_state->cancellable,
        [](GObject*, GAsyncResult* result, gpointer data) {
            std::unique_ptr<std::shared_ptr<State>> held(static_cast<std::shared_ptr<State>*>(data));
            auto& state = **held;
            GError* error = nullptr;
            GDBusConnection* bus = g_bus_get_finish(result, &error);
            if (!bus) {
                // A cancelled fetch comes from the destructor and is expected; other errors, as
                // with no system bus, are logged and leave resume unwatched.
                if (!g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED))
                    hostLog().log(foundation::LogType::defaultType,
                                  "no system bus, resume is not watched: %{public}@", {error->message});
                g_clear_error(&error);
                return;
            }
            state.bus = bus;
            state.subscription = g_dbus_connection_signal_subscribe(
                bus, "org.freedesktop.login1", "org.freedesktop.login1.Manager", "PrepareForSleep",
                "/org/freedesktop/login1", nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                [](GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
                   GVariant* parameters, gpointer data) {
                    gboolean goingToSleep = TRUE;
                    // A signal with other arguments is ignored; only false, the wake-up half of
                    // the sleep pair, calls `resumed`.
                    if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(b)")))
                        return;
                    g_variant_get(parameters, "(b)", &goingToSleep);
                    if (!goingToSleep)
                        static_cast<State*>(data)->resumed();
                },
                &state, nullptr);
        },
        new std::shared_ptr<State>(m_state));
}

ResumeWatcher::~ResumeWatcher() {
    // Cancelling makes a bus fetch still in flight end with a cancelled error, which its callback
    // skips silently.
    g_cancellable_cancel(m_state->cancellable);
    if (m_state->bus) {
        g_dbus_connection_signal_unsubscribe(m_state->bus, m_state->subscription);
        g_object_unref(m_state->bus);
    }
    g_object_unref(m_state->cancellable);
    m_state->resumed = nullptr;
}

} // namespace dewdrophost
