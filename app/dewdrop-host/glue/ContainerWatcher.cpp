/*
 * Puts a GIO monitor on the store's folder whose every event signals a ReloadDebounce. When the
 * debounce fires, settled hashes the store's bytes and calls `changed` only if the hash differs
 * from the one last seen. The first hash is taken in the constructor, so a store already present
 * at start is not reported as a change. A failed read hashes to none, so a store that goes away
 * compares as changed, while one that stays absent does not. The destructor disconnects the
 * handler and releases the monitor.
 */
#include "app/dewdrop-host/glue/ContainerWatcher.h"

#include "platform/foundation/files/FileSystem.h"

#include <cstring>
#include <gio/gio.h>

namespace dewdrophost {

namespace fs = std::filesystem;

std::expected<std::unique_ptr<ContainerWatcher>, std::string>
ContainerWatcher::watch(HostClock& clock, fs::path storeFile, std::function<void()> changed) {
    // The folder is made as the store makes it, so the host can watch it
    // before the companion app ever wrote.
    if (!foundation::createDirectories(storeFile.parent_path(), fs::perms::owner_all))
        return std::unexpected("cannot make " + storeFile.parent_path().string());
    // The watcher is built and held by unique_ptr before the monitor exists, so the raw pointer
    // given to the signal handler keeps pointing at the same object.
    std::unique_ptr<ContainerWatcher> watcher(
        new ContainerWatcher(clock, std::move(storeFile), std::move(changed)));
    GFile* folder = g_file_new_for_path(watcher->m_storeFile.parent_path().c_str());
    GError* error = nullptr;
    watcher->m_monitor = g_file_monitor_directory(folder, G_FILE_MONITOR_WATCH_MOVES, nullptr, &error);
    g_object_unref(folder);
    if (!watcher->m_monitor) {
        std::string message = error->message;
        g_clear_error(&error);
        return std::unexpected("cannot watch " + watcher->m_storeFile.parent_path().string() + ": " +
                               message);
    }
    watcher->m_handler =
        g_signal_connect(watcher->m_monitor, "changed",
                         G_CALLBACK(+[](GFileMonitor*, GFile*, GFile*, GFileMonitorEvent, gpointer data) {
                             // Any event, for any file in the folder, only restarts the quiet
                             // period; whether the content changed is decided later, in settled.
                             static_cast<ContainerWatcher*>(data)->m_debounce.signal();
                         }),
                         watcher.get());
    return watcher;
}

ContainerWatcher::ContainerWatcher(HostClock& clock, fs::path storeFile, std::function<void()> changed)
    : m_storeFile(std::move(storeFile))
    , m_changed(std::move(changed))
    , m_debounce(clock, quiet, [this] { settled(); })
    , m_lastFingerprint(fingerprint()) {}

ContainerWatcher::~ContainerWatcher() {
    // The handler is disconnected before the monitor is cancelled and released, so no event can
    // reach a destroyed watcher.
    if (m_monitor) {
        g_signal_handler_disconnect(m_monitor, m_handler);
        g_file_monitor_cancel(m_monitor);
        g_object_unref(m_monitor);
    }
}

bool ContainerWatcher::storeExists() const {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(m_storeFile, error));
}

std::optional<std::size_t> ContainerWatcher::fingerprint() const {
    // The store holds the credential: only a hash of it is kept, the bytes
    // are wiped at once.
    auto bytes = foundation::readFileBytes(m_storeFile);
    if (!bytes)
        return std::nullopt;
    // The content is hashed as text with std::hash; two contents with equal hashes count as
    // unchanged.
    const auto hash = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    ::explicit_bzero(bytes->data(), bytes->size());
    return hash;
}

void ContainerWatcher::settled() {
    auto now = fingerprint();
    // Two failed reads compare equal as none, so a store that is still missing calls nothing.
    if (now == m_lastFingerprint)
        return;
    m_lastFingerprint = now;
    m_changed();
}

} // namespace dewdrophost
