#pragma once

#include <cstddef>

namespace zel::detail {

// The first index in [0, size) for which `before` is false, `before` being
// true up to some index and false from there; `size` when it is never false.
// The search starts at `hint` and widens from there, so that a walk through a
// text that asks about nearby places costs a few steps per question rather
// than a whole binary search.
template <typename Before> std::size_t partitionFrom(std::size_t hint, std::size_t size, Before before) {
    // The answer lies in [low, high].
    std::size_t low = 0;
    std::size_t high = size;
    if (hint < size && before(hint)) {
        low = hint + 1;
        for (std::size_t step = 1; hint + step < size; step *= 2) {
            if (!before(hint + step)) {
                high = hint + step;
                break;
            }
            low = hint + step + 1;
        }
    } else if (hint < size) {
        high = hint;
        for (std::size_t step = 1; step <= hint; step *= 2) {
            if (before(hint - step)) {
                low = hint - step + 1;
                break;
            }
            high = hint - step;
        }
    }
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (before(middle))
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace zel::detail
