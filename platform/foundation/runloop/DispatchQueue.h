#pragma once

#include "platform/foundation/Export.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace foundation {

// A queue of work items run one at a time, in the order they were posted.
//
//     DispatchQueue::main().async([] { /* on the main thread */ });
//     auto queue = DispatchQueue::createSerial("com.example.work");
//     queue->async([] { /* on the queue's own worker thread */ });
//
// The main queue is drained by the main RunLoop. A serial queue owns one
// worker thread; destroying the queue finishes what was already posted.
class PLATFORM_API DispatchQueue {
public:
    // One work item.
    using Work = std::function<void()>;

    // The main queue, drained by the main run loop on the main thread.
    static DispatchQueue& main();
    // A serial queue with its own worker thread; `label` names it in logs.
    static std::shared_ptr<DispatchQueue> createSerial(std::string label);

    virtual ~DispatchQueue() = default;

    // Safe from any thread; never runs `work` inline.
    virtual void async(Work work) = 0;
    // Runs `work` on this queue once `delay` has passed on the current Clock;
    // the system's notices that from the main run loop, so the main loop must
    // be running for delayed work of any queue.
    virtual void asyncAfter(std::chrono::milliseconds delay, Work work) = 0;

    // The name it was made with.
    const std::string& label() const { return m_label; }

protected:
    // For queue kinds; callers use main() or createSerial().
    explicit DispatchQueue(std::string label)
        : m_label(std::move(label)) {}

private:
    std::string m_label;
};

} // namespace foundation
