#pragma once

#include "app/dewdrop-host/core/HostClock.h"
#include "app/dewdrop-host/core/ReloadDebounce.h"

#include <cstddef>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

typedef struct _GFileMonitor GFileMonitor;

namespace dewdrophost {

// Watches the settings store the companion app shares with its extension
// (the credential and the settings live in it) through inotify, by a GIO
// monitor on its folder: the store is replaced by a rename, which a monitor
// on the file itself would lose. A burst of events is counted once, and only
// a store whose content changed calls `changed`.
class ContainerWatcher {
public:
    static constexpr std::chrono::milliseconds quiet{300};

    static std::expected<std::unique_ptr<ContainerWatcher>, std::string>
    watch(HostClock& clock, std::filesystem::path storeFile, std::function<void()> changed);
    ~ContainerWatcher();

    // Whether a store file is there (the companion app signed in once).
    bool storeExists() const;

    ContainerWatcher(const ContainerWatcher&) = delete;
    ContainerWatcher& operator=(const ContainerWatcher&) = delete;

private:
    ContainerWatcher(HostClock& clock, std::filesystem::path storeFile, std::function<void()> changed);
    void settled();
    std::optional<std::size_t> fingerprint() const;

    std::filesystem::path m_storeFile;
    std::function<void()> m_changed;
    ReloadDebounce m_debounce;
    std::optional<std::size_t> m_lastFingerprint;
    GFileMonitor* m_monitor = nullptr;
    unsigned long m_handler = 0;
};

} // namespace dewdrophost
