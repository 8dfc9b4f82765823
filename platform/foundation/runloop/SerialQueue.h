#pragma once

#include "platform/foundation/runloop/DispatchQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace foundation {

// A serial queue with one worker thread of its own. The worker shares only the
// queue's state, so the queue may be released from inside one of its own items.
class SerialQueue final : public DispatchQueue {
public:
    // Starts the worker thread.
    explicit SerialQueue(std::string label);
    ~SerialQueue() override;

    void async(Work work) override;
    void asyncAfter(std::chrono::milliseconds delay, Work work) override;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Work> ready;
        bool stopping = false;
    };
    static void run(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
    std::thread m_worker;
};

} // namespace foundation
