#pragma once

#include "app/dewdrop-host/core/NetworkReturn.h"

#include <functional>
#include <memory>

typedef struct _GNetworkMonitor GNetworkMonitor;
typedef struct _GDBusConnection GDBusConnection;
typedef struct _GCancellable GCancellable;

namespace dewdrophost {

// GIO's network monitor, told to a NetworkReturn.
class NetworkWatcher {
public:
    explicit NetworkWatcher(std::function<void()> returned);
    ~NetworkWatcher();

    NetworkWatcher(const NetworkWatcher&) = delete;
    NetworkWatcher& operator=(const NetworkWatcher&) = delete;

private:
    NetworkReturn m_return;
    GNetworkMonitor* m_monitor;
    unsigned long m_handler = 0;
};

// logind's PrepareForSleep(false) on the system bus: the machine resumed.
// Without a system bus (a container, a test) it watches nothing.
class ResumeWatcher {
public:
    explicit ResumeWatcher(std::function<void()> resumed);
    ~ResumeWatcher();

    ResumeWatcher(const ResumeWatcher&) = delete;
    ResumeWatcher& operator=(const ResumeWatcher&) = delete;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

} // namespace dewdrophost
