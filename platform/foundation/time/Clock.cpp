#include "platform/foundation/time/Clock.h"

#include <algorithm>
#include <glib.h>
#include <limits>
#include <mutex>

namespace foundation {

namespace {

// GLib's monotonic time and CLOCK_MONOTONIC, as the main loop's timeouts count;
// calls fire while the main run loop runs.
class SystemClock final : public Clock {
public:
    Date now() const override { return std::chrono::system_clock::now(); }

    Duration monotonicNow() const override { return std::chrono::microseconds(g_get_monotonic_time()); }

    Token schedule(Duration delay, bool repeats, Fire fire) override {
        struct Boxed {
            Fire fire;
            bool repeats;
        };
        auto* boxed = new Boxed{std::move(fire), repeats};
        GSource* source = g_timeout_source_new(timeoutOf(delay));
        g_source_set_callback(
            source,
            [](gpointer data) -> gboolean {
                auto* entry = static_cast<Boxed*>(data);
                const bool again = entry->repeats;
                // GLib keeps the callback data alive while it runs, even when
                // the call cancels its own source.
                entry->fire();
                return again ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
            },
            boxed, [](gpointer data) { delete static_cast<Boxed*>(data); });
        const guint id = g_source_attach(source, g_main_context_default());
        g_source_unref(source);
        return id;
    }

    void cancel(Token token) override {
        if (GSource* source =
                g_main_context_find_source_by_id(g_main_context_default(), static_cast<guint>(token)))
            g_source_destroy(source);
    }

private:
    // Whole milliseconds, rounded up so nothing fires before it is due; the
    // main loop waits at most this long.
    static guint timeoutOf(Duration delay) {
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(delay).count();
        return static_cast<guint>(std::clamp<long long>(milliseconds, 0, std::numeric_limits<guint>::max()));
    }
};

std::mutex& installedMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<Clock>& installed() {
    static std::shared_ptr<Clock> clock;
    return clock;
}

} // namespace

std::shared_ptr<Clock> Clock::system() {
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}

std::shared_ptr<Clock> Clock::current() {
    {
        std::lock_guard lock(installedMutex());
        if (installed())
            return installed();
    }
    return system();
}

void Clock::install(std::shared_ptr<Clock> clock) {
    std::lock_guard lock(installedMutex());
    installed() = std::move(clock);
}

} // namespace foundation
