#include "platform/foundation/runloop/MainQueue.h"

#include "platform/foundation/GLibHandles.h"
#include "platform/foundation/time/Clock.h"

#include <utility>

namespace foundation {

DispatchQueue& DispatchQueue::main() {
    // Never destroyed: work may still be posted while static objects go away.
    static auto* queue = new MainQueue;
    return *queue;
}

void MainQueue::async(Work work) {
    bool schedule = false;
    {
        std::lock_guard lock(m_mutex);
        m_pending.push_back(std::move(work));
        schedule = !std::exchange(m_drainScheduled, true);
    }
    if (schedule) {
        const GLibSourceHandle source{g_idle_source_new()};
        g_source_set_priority(source.get(), G_PRIORITY_DEFAULT);
        g_source_set_callback(source.get(), &MainQueue::drain, this, nullptr);
        g_source_attach(source.get(), g_main_context_default());
    }
}

int MainQueue::drain(void* self) {
    auto* queue = static_cast<MainQueue*>(self);
    std::deque<Work> batch;
    {
        std::lock_guard lock(queue->m_mutex);
        batch.swap(queue->m_pending);
        queue->m_drainScheduled = false;
    }
    for (auto& work : batch)
        work();
    return G_SOURCE_REMOVE;
}

void MainQueue::asyncAfter(std::chrono::milliseconds delay, Work work) {
    // Delays count on the one clock, so a test that moves it moves these too.
    Clock::current()->schedule(delay, false, std::move(work));
}

} // namespace foundation
