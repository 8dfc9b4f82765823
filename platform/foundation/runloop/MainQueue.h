#pragma once

#include "platform/foundation/runloop/DispatchQueue.h"

#include <deque>
#include <mutex>

namespace foundation {

// The main queue keeps its own FIFO and asks the GLib default context to drain
// it, so the posting order holds even between items posted from many threads.
class MainQueue final : public DispatchQueue {
public:
    MainQueue()
        : DispatchQueue("com.apple.main-thread") {}

    void async(Work work) override;
    void asyncAfter(std::chrono::milliseconds delay, Work work) override;

private:
    static int drain(void* self);

    std::mutex m_mutex;
    std::deque<Work> m_pending;
    bool m_drainScheduled = false;
};

} // namespace foundation
