#pragma once

#include <cstddef>

namespace graphics {

// A stretch of text in UTF-16 code units: where it starts and how many units it holds.
struct TextRange {
    // The first unit.
    std::size_t location = 0;
    // The number of units.
    std::size_t length = 0;

    // The unit just past the range.
    constexpr std::size_t end() const { return location + length; }
    // Whether unit `index` lies inside.
    constexpr bool contains(std::size_t index) const { return index >= location && index < end(); }

    // Same location and length.
    friend constexpr bool operator==(const TextRange&, const TextRange&) = default;
};

} // namespace graphics
