#include "platform/foundation/runloop/SerialQueue.h"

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
    {
        std::lock_guard lock(m_state->mutex);
        m_state->delayed.emplace(std::chrono::steady_clock::now() + delay, std::move(work));
    }
    m_state->wake.notify_one();
}

void SerialQueue::run(const std::shared_ptr<State>& state) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        while (!state->delayed.empty() && state->delayed.begin()->first <= now) {
            state->ready.push_back(std::move(state->delayed.begin()->second));
            state->delayed.erase(state->delayed.begin());
        }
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
        if (state->delayed.empty())
            state->wake.wait(lock);
        else
            state->wake.wait_until(lock, state->delayed.begin()->first);
    }
}

} // namespace foundation
