#pragma once

#include <chrono>

namespace dewdrophost {

// How long to wait before asking a failing extension again: doubling from
// `first` with each failure in a row, never more than `longest`.
struct Backoff {
    std::chrono::milliseconds first{std::chrono::seconds(2)};
    std::chrono::milliseconds longest{std::chrono::minutes(10)};

    // The wait after the `failures`-th failure in a row (1 for the first).
    std::chrono::milliseconds delay(unsigned failures) const;
};

} // namespace dewdrophost
