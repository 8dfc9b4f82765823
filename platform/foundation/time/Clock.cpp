#include "platform/foundation/time/Clock.h"

namespace foundation {

namespace {
class SystemClock final : public Clock {
public:
    Date now() const override { return std::chrono::system_clock::now(); }
};
} // namespace

std::shared_ptr<Clock> Clock::system() {
    static const auto clock = std::make_shared<SystemClock>();
    return clock;
}

} // namespace foundation
