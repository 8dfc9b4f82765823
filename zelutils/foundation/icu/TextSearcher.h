#pragma once

#include "zelutils/foundation/icu/CharacterRuns.h"
#include "zelutils/foundation/text/CompareOptions.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zel::detail {

// Finds one text in another under comparison options other than
// regularExpression. Built once per search text, so repeated searches over
// one long text stay linear.
//
// Both texts are compared as their comparison keys: the text's key is the
// concatenation of the keys of its characters, and a match begins and ends
// where a character's key does, so "e" does not match inside "e" + U+0301.
// An ASCII character's key is one code unit, read from a table: only the
// other characters go through normalisation.
class TextSearcher {
public:
    using CharacterRange = std::pair<std::size_t, std::size_t>; // [first, end)

    TextSearcher(std::string_view text, Segmentation segmentation, const std::string& search,
                 CompareOptions options, const std::optional<std::string>& locale);

    const CharacterRuns& characters() const { return m_characters; }
    // Where a character's key begins in the text's key; the key's length for
    // the character count.
    std::int32_t keyStart(std::size_t character) const;
    std::int32_t searchKeyLength() const { return std::int32_t(m_searchKey.size()); }

    // The first match among the characters [from, to), or the last one with
    // the backwards option.
    std::optional<CharacterRange> find(std::size_t from, std::size_t to) const;

private:
    TextSearcher(std::string_view text, Segmentation segmentation, const std::string& search,
                 CompareOptions options, const std::optional<std::string>& locale,
                 const std::optional<std::array<char16_t, 128>>& asciiKeys);

    bool isKeyBoundary(std::int32_t keyOffset) const;
    // The first character whose key begins at or after `keyOffset`, the last
    // one whose key begins at or before it.
    std::size_t firstCharacterFrom(std::int32_t keyOffset) const;
    std::size_t lastCharacterUpTo(std::int32_t keyOffset) const;
    std::size_t lastKeyStartInRun(std::size_t run) const;
    // The last run whose key begins at or before `keyOffset`.
    std::size_t lastRunFrom(std::int32_t keyOffset) const;

    CompareOptions m_options;
    std::array<char16_t, 128> m_asciiKeys;
    CharacterRuns m_characters;
    std::u16string m_key;
    std::u16string m_searchKey;
    // Where each run's key begins, then the key's length.
    std::vector<std::int32_t> m_keyStarts;
    // Where the last question was answered: the next one is usually nearby.
    mutable std::size_t m_lastRun = 0;
};

} // namespace zel::detail
