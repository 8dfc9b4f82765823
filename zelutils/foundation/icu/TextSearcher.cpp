/*
 * Finds a search key in the comparison key of a text and maps each hit back to characters. The
 * constructor joins every run's key into m_key and records in m_keyStarts where each run's key
 * begins, with one trailing entry for the key's end. ASCII runs take their keys from a 128-entry
 * table, one unit per byte, so offsets within them map by arithmetic; any other run is treated as
 * one character whose key may span several units. find searches m_key forwards or backwards and
 * accepts a hit only when both of its ends fall where a character's key starts or ends.
 * lastRunFrom caches its run in m_lastRun, and firstCharacterFrom searches from that run.
 */
#include "zelutils/foundation/icu/TextSearcher.h"

#include "zelutils/foundation/icu/Partition.h"
#include "zelutils/foundation/icu/TextKey.h"
#include "zelutils/foundation/icu/UnicodeText.h"

#include <algorithm>
#include <numeric>
#include <unicode/uchar.h>

namespace zel::detail {
namespace {

// Characters below U+00C0 have no decomposition and (apart from ASCII
// letters, handled by folding) map to themselves: skip normalising them.
bool isKeyOfItself(const icu::UnicodeString& text, CompareOptions options) {
    // A single code unit below U+00C0 that needs no case folding. For example, '-' is always its
    // own key, while 'A' under caseInsensitive is not.
    return text.length() == 1 && text.charAt(0) < 0xC0 &&
           (!contains(options, CompareOptions::caseInsensitive) || !u_isalpha(text.charAt(0)));
}

// Each ASCII character's key, when every one is a single code unit (else
// ASCII runs cannot stand for their keys, and ICU finds every character). ASCII
// has no decomposition and no combining mark, and only its letters have case:
// the keys of the other characters are themselves, and those of the letters
// are asked of ICU, since a locale may fold them elsewhere (Turkish "I").
std::optional<std::array<char16_t, 128>> asciiKeysFor(CompareOptions options,
                                                      const std::optional<std::string>& locale) {
    std::array<char16_t, 128> keys{};
    std::iota(keys.begin(), keys.end(), char16_t(0));
    // Without case folding, every ASCII character keys to itself, as the iota above set.
    if (!contains(options, CompareOptions::caseInsensitive))
        return keys;
    for (char16_t letter = 0; letter < 128; ++letter) {
        if (!u_isalpha(letter))
            continue;
        const icu::UnicodeString key = comparisonKey(icu::UnicodeString(letter), options, locale);
        // A key longer than one unit cannot fit the table, so the ASCII shortcut is given up for
        // the whole searcher.
        if (key.length() != 1)
            return std::nullopt;
        keys[letter] = key.charAt(0);
    }
    return keys;
}

} // namespace

TextSearcher::TextSearcher(std::string_view text, Segmentation segmentation, const std::string& search,
                           CompareOptions options, const std::optional<std::string>& locale)
    : TextSearcher(text, segmentation, search, options, locale, asciiKeysFor(options, locale)) {}

TextSearcher::TextSearcher(std::string_view text, Segmentation segmentation, const std::string& search,
                           CompareOptions options, const std::optional<std::string>& locale,
                           const std::optional<std::array<char16_t, 128>>& asciiKeys)
    : m_options(options)
    , m_asciiKeys(asciiKeys.value_or(std::array<char16_t, 128>{}))
    , m_characters(text, asciiKeys ? segmentation : Segmentation::icuThroughout) {
    // An empty search leaves m_searchKey empty, and find then always returns nothing.
    if (search.empty())
        return;
    const icu::UnicodeString searchKey = comparisonKey(utf16Of(search), options, locale);
    m_searchKey.assign(searchKey.getBuffer(), std::size_t(searchKey.length()));
    const auto& runs = m_characters.runs();
    m_keyStarts.reserve(runs.size());
    m_key.reserve(text.size());
    // Each run ends where the next one begins, so the last entry of runs only marks the end and
    // gets no key of its own.
    for (std::size_t run = 0; run + 1 < runs.size(); ++run) {
        m_keyStarts.push_back(std::int32_t(m_key.size()));
        const Position start = runs[run].byteStart;
        const Position end = runs[run + 1].byteStart;
        if (runs[run].ascii) {
            const std::size_t keyStart = m_key.size();
            m_key.resize(keyStart + (end - start));
            char16_t* key = m_key.data() + keyStart;
            for (Position at = start; at < end; ++at)
                *key++ = m_asciiKeys[std::size_t(text[at])];
            continue;
        }
        const icu::UnicodeString character = utf16Of(text.substr(start, end - start));
        if (isKeyOfItself(character, options)) {
            m_key.push_back(character.charAt(0));
        } else {
            const icu::UnicodeString key = comparisonKey(character, options, locale);
            m_key.append(key.getBuffer(), std::size_t(key.length()));
        }
    }
    // The closing entry equals the total key length, so keyStart(characterCount()) and
    // m_keyStarts[run + 1] need no special case.
    m_keyStarts.push_back(std::int32_t(m_key.size()));
}

std::int32_t TextSearcher::keyStart(std::size_t character) const {
    // The end is asked for on every search: answered without moving the hint.
    if (character == m_characters.characterCount())
        return m_keyStarts.back();
    const std::size_t run = m_characters.runOfCharacter(character);
    // In an ASCII run the character's distance from the run's first character is added. Any other
    // run is one character, so it adds 0.
    return m_keyStarts[run] + std::int32_t(character - m_characters.runs()[run].firstCharacter);
}

std::size_t TextSearcher::lastKeyStartInRun(std::size_t run) const {
    // In an ASCII run this is the key start of its last character; in any other run it is the
    // run's only key start.
    return std::size_t(m_characters.runs()[run].ascii ? m_keyStarts[run + 1] - 1 : m_keyStarts[run]);
}

std::size_t TextSearcher::lastRunFrom(std::int32_t keyOffset) const {
    m_lastRun = partitionFrom(m_lastRun, m_keyStarts.size(),
                              [&](std::size_t run) { return m_keyStarts[run] <= keyOffset; }) -
                1;
    return m_lastRun;
}

bool TextSearcher::isKeyBoundary(std::int32_t keyOffset) const {
    const std::size_t run = lastRunFrom(keyOffset);
    // Inside an ASCII run every key unit starts a character. Inside any other run only its first
    // unit does, so a hit that cuts a multi-unit key, such as half of a decomposed letter, is
    // rejected.
    return m_keyStarts[run] == keyOffset || m_characters.runs()[run].ascii;
}

std::size_t TextSearcher::firstCharacterFrom(std::int32_t keyOffset) const {
    const std::size_t run = partitionFrom(m_lastRun, m_keyStarts.size(), [&](std::size_t index) {
        return lastKeyStartInRun(index) < std::size_t(keyOffset);
    });
    const auto& found = m_characters.runs()[run];
    // In an ASCII run this steps by key offset. For example, with the run's first character 10 and
    // key start 40, key offset 43 gives character 13.
    return found.firstCharacter + (found.ascii ? std::size_t(std::max(keyOffset - m_keyStarts[run], 0)) : 0);
}

std::size_t TextSearcher::lastCharacterUpTo(std::int32_t keyOffset) const {
    const std::size_t run = lastRunFrom(keyOffset);
    const auto& runs = m_characters.runs();
    if (!runs[run].ascii)
        return runs[run].firstCharacter;
    const std::size_t count = runs[run + 1].firstCharacter - runs[run].firstCharacter;
    // The run's character count comes from the next run's first character; the min keeps the
    // result within this run.
    return runs[run].firstCharacter + std::min(std::size_t(keyOffset - m_keyStarts[run]), count - 1);
}

std::optional<TextSearcher::CharacterRange> TextSearcher::find(std::size_t from, std::size_t to) const {
    // Nothing is found for an empty search, reversed bounds or a `to` beyond the text.
    if (m_searchKey.empty() || from > to || to > m_characters.characterCount())
        return std::nullopt;
    const std::int32_t keyFrom = keyStart(from);
    const std::int32_t keyTo = keyStart(to);
    const auto length = std::int32_t(m_searchKey.size());
    // The key is cut at keyTo so that no hit can extend past the upper bound; hits before keyFrom
    // are checked separately.
    const std::u16string_view key = std::u16string_view(m_key).substr(0, std::size_t(keyTo));
    if (keyTo - keyFrom < length)
        return std::nullopt;

    auto toMatch = [&](std::int32_t keyStart) {
        // The first character that starts at the match's start, the last one
        // that starts at its end.
        const std::size_t first = std::max(firstCharacterFrom(keyStart), from);
        // The end is kept within [first, to], so the range is never reversed and never passes the
        // bound.
        return CharacterRange{first, std::clamp(lastCharacterUpTo(keyStart + length), first, to)};
    };
    const bool anchored = contains(m_options, CompareOptions::anchored);
    if (contains(m_options, CompareOptions::backwards)) {
        std::int32_t limit = keyTo;
        while (limit - keyFrom >= length) {
            const auto at = key.substr(0, std::size_t(limit)).rfind(m_searchKey);
            const auto found = std::int32_t(at);
            // Anchored backwards, the only hit that counts is one ending exactly at keyTo.
            if (at == std::u16string_view::npos || found < keyFrom || (anchored && found + length != keyTo))
                return std::nullopt;
            if (isKeyBoundary(found) && isKeyBoundary(found + length))
                return toMatch(found);
            // The next rfind must end before this hit does, so it finds hits starting earlier,
            // even overlapping ones. For example, a hit at 10 of length 3 sets limit 12.
            limit = found + length - 1;
        }
        return std::nullopt;
    }
    std::int32_t start = keyFrom;
    while (keyTo - start >= length) {
        const auto at = key.find(m_searchKey, std::size_t(start));
        const auto found = std::int32_t(at);
        // Anchored forwards, only a hit at keyFrom counts; once the earliest hit is later than
        // that, none can follow.
        if (at == std::u16string_view::npos || (anchored && found != keyFrom))
            return std::nullopt;
        if (isKeyBoundary(found) && isKeyBoundary(found + length))
            return toMatch(found);
        // Advancing by one unit keeps any hit that overlaps the rejected one within reach.
        start = found + 1;
    }
    return std::nullopt;
}

} // namespace zel::detail
