#include "platform/foundation/runloop/MainQueue.h"

#include "platform/foundation/GLibHandles.h"
#include "platform/foundation/process/Fatal.h"
#include "platform/foundation/time/Clock.h"

#include <cerrno>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace foundation {

namespace {

// GLib's source with the queue it drains after it.
struct DrainSource {
    GSource source;
    MainQueue* queue;
};

} // namespace

DispatchQueue& DispatchQueue::main() {
    // Never destroyed: work may still be posted while static objects go away.
    static auto* queue = new MainQueue;
    return *queue;
}

MainQueue::MainQueue()
    : DispatchQueue("com.apple.main-thread")
    , m_wakeDescriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (m_wakeDescriptor < 0)
        fatalError("MainQueue.cpp", "no event descriptor for the main queue");
    static GSourceFuncs functions{};
    functions.dispatch = [](GSource* source, GSourceFunc, gpointer) -> gboolean {
        reinterpret_cast<DrainSource*>(source)->queue->drain();
        return G_SOURCE_CONTINUE;
    };
    m_source = g_source_new(&functions, sizeof(DrainSource));
    reinterpret_cast<DrainSource*>(m_source)->queue = this;
    g_source_set_priority(m_source, G_PRIORITY_DEFAULT);
    g_source_set_name(m_source, "main queue");
    // Work that runs the main loop itself (a host waiting for a provider)
    // still sees the work posted meanwhile, as with a source per post.
    g_source_set_can_recurse(m_source, TRUE);
    g_source_add_unix_fd(m_source, m_wakeDescriptor, G_IO_IN);
    g_source_attach(m_source, g_main_context_default());
}

void MainQueue::async(Work work) {
    bool wake = false;
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(work));
        wake = !std::exchange(m_drainScheduled, true);
    }
    if (wake) {
        const std::uint64_t one = 1;
        while (::write(m_wakeDescriptor, &one, sizeof one) < 0 && errno == EINTR) {
        }
    }
}

void MainQueue::drain() {
    std::deque<Work> batch;
    {
        std::lock_guard lock(m_mutex);
        std::uint64_t count = 0;
        while (::read(m_wakeDescriptor, &count, sizeof count) < 0 && errno == EINTR) {
        }
        batch.swap(m_pending);
        m_drainScheduled = false;
    }
    for (auto& work : batch)
        work();
}

void MainQueue::asyncAfter(std::chrono::milliseconds delay, Work work) {
    // Delays count on the one clock, so a test that moves it moves these too.
    Clock::current()->schedule(delay, false, std::move(work));
}

} // namespace foundation
