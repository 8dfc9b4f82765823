#include "platform/foundation/runloop/SerialQueue.h"

#include "platform/foundation/time/Clock.h"

namespace foundation {

std::shared_ptr<DispatchQueue> DispatchQueue::createSerial(std::string label) {
    return std::make_shared<SerialQueue>(std::move(label));
}

SerialQueue::SerialQueue(std::string label)
    : DispatchQueue(std::move(label))
    , m_state(std::make_shared<State>())
    , m_worker([state = m_state] { run(state); }) {}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_one();
    if (m_worker.get_id() == std::this_thread::get_id())
        m_worker.detach();
    else
        m_worker.join();
}

void SerialQueue::async(Work work) {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->ready.push_back(std::move(work));
    }
    m_state->wake.notify_one();
}

void SerialQueue::asyncAfter(std::chrono::milliseconds delay, Work work) {
    // The delay counts on the one clock, as the main queue's do; once it has
    // passed the work joins this queue, unless the queue is gone or stopping.
    Clock::current()->schedule(delay, false, [weak = std::weak_ptr<State>(m_state), work = std::move(work)] {
        auto state = weak.lock();
        if (!state)
            return;
        {
            std::lock_guard lock(state->mutex);
            if (state->stopping)
                return;
            state->ready.push_back(work);
        }
        state->wake.notify_one();
    });
}

void SerialQueue::run(const std::shared_ptr<State>& state) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        if (!state->ready.empty()) {
            Work work = std::move(state->ready.front());
            state->ready.pop_front();
            lock.unlock();
            work();
            work = nullptr; // release captures before taking the lock again
            lock.lock();
            continue;
        }
        // Work already posted is finished; delayed work not yet due is dropped.
        if (state->stopping)
            return;
        state->wake.wait(lock);
    }
}

} // namespace foundation
