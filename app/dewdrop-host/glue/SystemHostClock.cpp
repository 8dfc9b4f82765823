#include "app/dewdrop-host/glue/SystemHostClock.h"

#include "app/dewdrop-host/core/HostLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <glib-unix.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace dewdrophost {

namespace {

class TimerfdWake final : public HostClock::Wake {
public:
    TimerfdWake(int descriptor, std::function<void()> fire)
        : m_descriptor(descriptor)
        , m_fire(std::move(fire)) {
        m_source = g_unix_fd_add(m_descriptor, G_IO_IN, &TimerfdWake::ready, this);
    }
    ~TimerfdWake() override {
        if (m_source)
            g_source_remove(m_source);
        ::close(m_descriptor);
    }

private:
    static gboolean ready(gint descriptor, GIOCondition, gpointer data) {
        auto* wake = static_cast<TimerfdWake*>(data);
        // Expirations, or ECANCELED when the clock was set: either way the
        // caller looks at the time again. The source goes first, since the
        // call may destroy this wake.
        std::uint64_t expirations = 0;
        (void)!::read(descriptor, &expirations, sizeof expirations);
        wake->m_source = 0;
        auto fire = wake->m_fire;
        fire();
        return G_SOURCE_REMOVE;
    }

    int m_descriptor;
    std::function<void()> m_fire;
    guint m_source = 0;
};

// Fires on the next turn of the loop; for a date already past or a timer
// the system refused.
class ImmediateWake final : public HostClock::Wake {
public:
    explicit ImmediateWake(std::function<void()> fire)
        : m_fire(std::move(fire)) {
        m_source = g_idle_add(&ImmediateWake::ready, this);
    }
    ~ImmediateWake() override {
        if (m_source)
            g_source_remove(m_source);
    }

private:
    static gboolean ready(gpointer data) {
        auto* wake = static_cast<ImmediateWake*>(data);
        wake->m_source = 0;
        auto fire = wake->m_fire;
        fire();
        return G_SOURCE_REMOVE;
    }
    std::function<void()> m_fire;
    guint m_source = 0;
};

} // namespace

foundation::Date SystemHostClock::now() const {
    return std::chrono::system_clock::now();
}

std::unique_ptr<HostClock::Wake> SystemHostClock::wakeAt(foundation::Date date, std::function<void()> fire) {
    const int descriptor = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (descriptor < 0) {
        hostLog().log(foundation::LogType::error, "cannot make a timer: %{public}@", {std::strerror(errno)});
        return std::make_unique<ImmediateWake>(std::move(fire));
    }
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(date.time_since_epoch());
    itimerspec deadline{};
    // A date at or before the epoch would disarm the timer; the earliest
    // armed time fires at once instead.
    const auto nanoseconds = std::max<long long>(sinceEpoch.count(), 1);
    deadline.it_value.tv_sec = static_cast<time_t>(nanoseconds / 1'000'000'000);
    deadline.it_value.tv_nsec = static_cast<long>(nanoseconds % 1'000'000'000);
    if (::timerfd_settime(descriptor, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &deadline, nullptr) < 0) {
        ::close(descriptor);
        return std::make_unique<ImmediateWake>(std::move(fire));
    }
    return std::make_unique<TimerfdWake>(descriptor, std::move(fire));
}

} // namespace dewdrophost
