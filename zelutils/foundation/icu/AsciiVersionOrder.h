#pragma once

#include "zelutils/foundation/text/CompareOptions.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>

// Two dotted versions compared while every byte read is ASCII, without ICU:
// the library answers most version comparisons with it before it calls into
// the engine, since a sort asks millions of them and each must stay a short
// walk over the bytes, with no copy and no call through the engine's table.
// The engine's versionCompare uses it the same way, and falls back to the
// comparison keys (VersionOrder.h) for what it leaves undecided.
//
// It answers exactly what the keys answer. ASCII is its own decomposition and
// every ASCII character is a starter, so a text's key begins with the same
// ASCII bytes as the text up to its first other byte; a decision read from
// those bytes alone is the keys' decision. Any other byte read, be it a
// digit run's end (U+0661 is a digit and would lengthen the number), leaves
// the pair undecided.
namespace zel::detail {

namespace asciiversions {

// A version's bytes as they stand, read until one of two versions runs out.
struct Version {
    std::string_view text;

    std::size_t length() const { return text.size(); }
    unsigned char at(std::size_t index) const { return static_cast<unsigned char>(text[index]); }
};

// A version and the ".0" components it is read with once one of two runs
// out: the version with fewer components is padded until both have as many,
// so "1.2" reads as "1.2.0" beside "1.2.0". The padding is read, never
// appended.
struct PaddedVersion {
    std::string_view text;
    std::size_t padding = 0;

    std::size_t length() const { return text.size() + 2 * padding; }
    unsigned char at(std::size_t index) const {
        if (index < text.size())
            return static_cast<unsigned char>(text[index]);
        return (index - text.size()) % 2 == 0 ? '.' : '0';
    }
};

inline bool isDigit(unsigned char byte) {
    return unsigned(byte - '0') < 10u;
}

inline bool isAscii(unsigned char byte) {
    return byte < 0x80;
}

// The end of the digit run that starts at `index`; none when the byte that
// ends it is not ASCII.
template <typename Text> std::optional<std::size_t> digitRunEnd(const Text& version, std::size_t index) {
    for (; index < version.length(); ++index) {
        const unsigned char byte = version.at(index);
        if (!isDigit(byte))
            return isAscii(byte) ? std::optional(index) : std::nullopt;
    }
    return index;
}

// The digit runs [aStart, aEnd) and [bStart, bEnd) by value: leading zeros
// skipped, then the longer run is larger, then digit by digit. Runs of any
// length, far beyond 64 bits, compare this way.
template <typename Text>
int compareNumbers(const Text& a, std::size_t aStart, std::size_t aEnd, const Text& b, std::size_t bStart,
                   std::size_t bEnd) {
    while (aStart < aEnd && a.at(aStart) == '0')
        ++aStart;
    while (bStart < bEnd && b.at(bStart) == '0')
        ++bStart;
    if (aEnd - aStart != bEnd - bStart)
        return aEnd - aStart < bEnd - bStart ? -1 : 1;
    for (; aStart < aEnd; ++aStart, ++bStart)
        if (const int difference = int(a.at(aStart)) - int(b.at(bStart)))
            return difference;
    return 0;
}

// Walks both versions from (i, j) while neither has run out: digit runs
// compare by value, other bytes one by one. The first difference, or 0 with
// i and j where the walk stopped; none once a byte outside ASCII is read.
// Inlined where it is used: a sort calls it for every pair it compares.
template <typename Text>
[[gnu::always_inline]] inline std::optional<int> compareWhileBothLast(const Text& a, const Text& b,
                                                                      std::size_t& i, std::size_t& j) {
    while (i < a.length() && j < b.length()) {
        const unsigned char x = a.at(i);
        const unsigned char y = b.at(j);
        if (!isAscii(x) || !isAscii(y))
            return std::nullopt;
        if (isDigit(x) && isDigit(y)) {
            const auto iEnd = digitRunEnd(a, i);
            const auto jEnd = digitRunEnd(b, j);
            if (!iEnd || !jEnd)
                return std::nullopt;
            if (const int difference = compareNumbers(a, i, *iEnd, b, j, *jEnd))
                return difference;
            i = *iEnd;
            j = *jEnd;
            continue;
        }
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    return 0;
}

inline ComparisonResult orderOf(int difference) {
    if (difference < 0)
        return ComparisonResult::ascending;
    return difference > 0 ? ComparisonResult::descending : ComparisonResult::same;
}

} // namespace asciiversions

// The order of two versions, or none when deciding it needs a byte outside
// ASCII. The padding is counted only when one version runs out first: until
// then the walk is the same with or without it, since the padding begins with
// a dot, which ends a number.
inline std::optional<ComparisonResult> asciiVersionOrder(std::string_view text, std::string_view other) {
    using namespace asciiversions;
    // Up to the first byte where the two differ the walk finds nothing: it
    // starts there, or at the start of the digit run that holds that byte,
    // since a number is read whole ("19" against "110").
    const std::size_t shorter = std::min(text.size(), other.size());
    std::size_t same = 0;
    unsigned char seen = 0;
    for (; same < shorter && text[same] == other[same]; ++same)
        seen |= static_cast<unsigned char>(text[same]);
    if (!isAscii(seen))
        return std::nullopt;
    while (same > 0 && isDigit(static_cast<unsigned char>(text[same - 1])))
        --same;
    std::size_t i = same;
    std::size_t j = same;
    const auto unpadded = compareWhileBothLast(Version{text}, Version{other}, i, j);
    if (!unpadded)
        return std::nullopt;
    if (*unpadded != 0)
        return orderOf(*unpadded);
    const auto textDots = std::size_t(std::ranges::count(text, '.'));
    const auto otherDots = std::size_t(std::ranges::count(other, '.'));
    const PaddedVersion a{text, otherDots > textDots ? otherDots - textDots : 0};
    const PaddedVersion b{other, textDots > otherDots ? textDots - otherDots : 0};
    const auto padded = compareWhileBothLast(a, b, i, j);
    if (!padded)
        return std::nullopt;
    if (*padded != 0)
        return orderOf(*padded);
    return orderOf(int(i < a.length()) - int(j < b.length()));
}

} // namespace zel::detail
