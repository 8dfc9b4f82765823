#pragma once

#include "platform/graphics/TextRange.h"

#include <compare>
#include <cstddef>

namespace zel {

// A position in a text is the byte offset of a character boundary in its UTF-8
// storage; a range of positions is half-open, lower bound included.
using Position = std::size_t;

// A half-open range of positions in one text.
struct PositionRange {
    // The first position in the range.
    Position lowerBound = 0;
    // The position just past the range.
    Position upperBound = 0;

    // The length in bytes.
    std::size_t size() const { return upperBound - lowerBound; }
    // Same bounds.
    bool operator==(const PositionRange&) const = default;
};

} // namespace zel

namespace zel {

// A stretch of a text counted in UTF-16 code units, the form attributed texts use.
using Utf16Range = graphics::TextRange;

} // namespace zel
