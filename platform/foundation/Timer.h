#pragma once

#include "platform/foundation/Export.h"

#include <chrono>
#include <functional>
#include <memory>

namespace foundation {

// A timer on the main run loop. Destroying it cancels it, so a timer owned by
// an object can never call into that object after it is gone.
//
//     auto timer = Timer::scheduled(std::chrono::milliseconds(250), [this] { tick(); });
//     // ... timer.reset() or letting it go out of scope cancels it
class PLATFORM_API Timer {
public:
    using Action = std::function<void()>;

    static std::unique_ptr<Timer> scheduled(std::chrono::milliseconds interval, Action action,
                                            bool repeats = false);
    ~Timer();

    void invalidate();
    bool isValid() const { return m_sourceId != 0; }

    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

private:
    Timer(Action action, bool repeats)
        : m_action(std::move(action))
        , m_repeats(repeats) {}
    static int fire(void* self);

    Action m_action;
    bool m_repeats;
    unsigned m_sourceId = 0;
};

} // namespace foundation
