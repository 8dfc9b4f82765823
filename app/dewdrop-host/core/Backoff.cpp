/*
 * Each failure after the first doubles the wait. With the defaults, 1 failure gives 2s, 3 give 8s,
 * and 10 are capped at 10 minutes.
 */
#include "app/dewdrop-host/core/Backoff.h"

#include <algorithm>

namespace dewdrophost {

std::chrono::milliseconds Backoff::delay(unsigned failures) const {
    auto wait = first;
    for (unsigned step = 1; step < failures && wait < longest; ++step)
        wait *= 2;
    return std::min(wait, longest);
}

} // namespace dewdrophost
