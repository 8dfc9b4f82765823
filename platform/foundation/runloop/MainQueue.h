#pragma once

#include "platform/foundation/runloop/DispatchQueue.h"

#include <deque>
#include <mutex>

typedef struct _GSource GSource;

namespace foundation {

// The main queue keeps its own FIFO, so the posting order holds even between
// items posted from many threads. One GLib source drains it, attached to the
// default context for good and woken through an event descriptor of its own:
// a post from another thread writes that descriptor and takes no lock of the
// context (a new source per post did, and met the main thread on it).
class MainQueue final : public DispatchQueue {
public:
    MainQueue();

    void async(Work work) override;
    void asyncAfter(std::chrono::milliseconds delay, Work work) override;

private:
    void drain();

    int m_wakeDescriptor = -1;
    GSource* m_source = nullptr;
    std::mutex m_mutex;
    std::deque<Work> m_pending;
    bool m_drainScheduled = false;
};

} // namespace foundation
