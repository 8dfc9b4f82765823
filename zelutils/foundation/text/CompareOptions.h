#pragma once

#include "platform/foundation/OptionSet.h"

namespace zel {

// How texts are searched and compared. With no options a search is
// case-sensitive and canonically equivalent sequences match (a precomposed "é"
// and "e" followed by a combining acute accent).
enum class CompareOptions : unsigned {
    none = 0,
    caseInsensitive = 1u << 0,
    // Code units compared exactly, without canonical equivalence.
    literal = 1u << 1,
    // Search from the end of the range towards its start.
    backwards = 1u << 2,
    // A match must touch the start of the range (the end when backwards).
    anchored = 1u << 3,
    // Runs of decimal digits compare by their numeric value.
    numeric = 1u << 6,
    diacriticInsensitive = 1u << 7,
    // The searched text is an ICU regular expression.
    regularExpression = 1u << 10,
};

// The order of two texts: the receiver first, both the same, the receiver last.
enum class ComparisonResult { ascending = -1, same = 0, descending = 1 };

using foundation::operator|, foundation::operator&, foundation::operator^, foundation::operator~,
    foundation::operator|=, foundation::operator&=, foundation::operator^=, foundation::contains,
    foundation::intersects;

} // namespace zel

template <> inline constexpr bool foundation::enableOptionSet<zel::CompareOptions> = true;
