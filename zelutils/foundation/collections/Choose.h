#pragma once

#include <algorithm>
#include <cstddef>
#include <random>
#include <ranges>
#include <vector>

namespace zel {

// `count` elements drawn at random from distinct positions, in random order;
// all of them when the collection has fewer, none for a count of 0 or less.
template <std::ranges::input_range Collection>
auto choose(const Collection& collection, std::ptrdiff_t count) {
    std::vector<std::ranges::range_value_t<Collection>> shuffled(std::ranges::begin(collection),
                                                                 std::ranges::end(collection));
    // The system's generator: safe from any thread, nothing to seed.
    std::random_device system;
    std::shuffle(shuffled.begin(), shuffled.end(), system);
    shuffled.resize(std::min(shuffled.size(), std::size_t(std::max<std::ptrdiff_t>(count, 0))));
    return shuffled;
}

} // namespace zel
