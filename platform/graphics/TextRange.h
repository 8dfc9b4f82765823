#pragma once

#include <cstddef>

namespace graphics {

// A stretch of text in UTF-16 code units: where it starts and how many units it holds.
struct TextRange {
    std::size_t location = 0;
    std::size_t length = 0;

    constexpr std::size_t end() const { return location + length; }
    constexpr bool contains(std::size_t index) const { return index >= location && index < end(); }

    friend constexpr bool operator==(const TextRange&, const TextRange&) = default;
};

} // namespace graphics
