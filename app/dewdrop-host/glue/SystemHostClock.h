#pragma once

#include "app/dewdrop-host/core/HostClock.h"

namespace dewdrophost {

// The wall clock, and wakes as absolute timers on it: a timerfd armed with
// TFD_TIMER_ABSTIME on CLOCK_REALTIME fires at the date even when the machine
// slept through it, and TFD_TIMER_CANCEL_ON_SET ends its wait early when the
// clock is set, so the caller looks at the new time. The descriptor is watched
// from the GLib main loop: between wakes the host takes no CPU.
class SystemHostClock final : public HostClock {
public:
    foundation::Date now() const override;
    std::unique_ptr<Wake> wakeAt(foundation::Date date, std::function<void()> fire) override;
};

} // namespace dewdrophost
