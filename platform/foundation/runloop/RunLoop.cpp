#include "platform/foundation/runloop/RunLoop.h"

#include "platform/foundation/GLibHandles.h"
#include "platform/foundation/process/Fatal.h"

#include <algorithm>
#include <sys/syscall.h>
#include <unistd.h>

namespace foundation {

RunLoop& RunLoop::main() {
    static RunLoop loop;
    return loop;
}

bool RunLoop::isMainThread() {
    // A thread stays the one it is: the kernel is asked once per thread, not
    // at every turn of the loop.
    thread_local const bool isMain = static_cast<pid_t>(syscall(SYS_gettid)) == getpid();
    return isMain;
}

bool RunLoop::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    if (!isMainThread())
        fatalError("RunLoop.cpp", "the main run loop can only be run on the main thread");
    GMainContext* context = g_main_context_default();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // A timeout source that only wakes the loop, so the deadline is honoured
    // even when nothing else becomes ready.
    const GLibSourceHandle wake{
        g_timeout_source_new(static_cast<guint>(std::max<long long>(limit.count(), 0)))};
    g_source_set_callback(
        wake.get(), [](gpointer) { return G_SOURCE_REMOVE; }, nullptr, nullptr);
    g_source_attach(wake.get(), context);
    bool satisfied = done();
    while (!satisfied && std::chrono::steady_clock::now() < deadline) {
        g_main_context_iteration(context, TRUE);
        satisfied = done();
    }
    g_source_destroy(wake.get());
    return satisfied;
}

void RunLoop::runFor(std::chrono::milliseconds duration) {
    runUntil([] { return false; }, duration);
}

bool RunLoop::runPending() {
    bool ranAny = false;
    while (g_main_context_iteration(g_main_context_default(), FALSE))
        ranAny = true;
    return ranAny;
}

} // namespace foundation
