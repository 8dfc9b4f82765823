#pragma once

#include "platform/foundation/time/Clock.h"
#include "platform/widgethost/host/TimelineReloadPolicy.h"

#include <concepts>
#include <vector>

namespace widgethost {

// An entry of a timeline: a value with the date from which it is current.
template <typename T>
concept TimelineEntry = std::copyable<T> && requires(const T& entry) {
    { entry.date } -> std::convertible_to<foundation::Date>;
};

// The entries a widget shows one after the other, and when to ask again.
template <typename Entry> struct Timeline {
    // The entries, each shown from its date.
    std::vector<Entry> entries;
    // When the host asks for a new timeline.
    TimelineReloadPolicy policy = TimelineReloadPolicy::atEnd();
};

} // namespace widgethost
