/*
 * Splits UTF-8 text into user-perceived characters and keeps them compactly as runs: a stretch of
 * one-byte ASCII characters, or one character of any length. A closing run at the text's end lets
 * each run's extent be read from its successor. The constructor either runs ICU over everything
 * or, with the shortcut, sends only the stretches around non-ASCII bytes to appendSegmented and
 * counts the rest in appendAscii. Queries map between characters, byte offsets and UTF-16 offsets,
 * each search starting from the last run found.
 */
#include "zelutils/foundation/icu/CharacterRuns.h"

#include "zelutils/foundation/icu/CharacterBreaker.h"
#include "zelutils/foundation/icu/Partition.h"
#include "zelutils/foundation/icu/UnicodeText.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace zel::detail {
namespace {

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

// The first byte at or after `from` that is not ASCII; the end when none is.
Position firstNonAscii(std::string_view bytes, Position from) {
    // The high bit of each of the eight bytes; any set bit means some byte in the word is 0x80 or
    // above.
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    while (from + 8 <= bytes.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + from, sizeof word);
        if (word & highBits)
            break;
        from += 8;
    }
    while (from < bytes.size() && isAscii(bytes[from]))
        ++from;
    return from;
}

bool isCrLf(std::string_view bytes, Position at) {
    return at + 1 < bytes.size() && bytes[at] == '\r' && bytes[at + 1] == '\n';
}

// A boundary that no rule looks across: between two ASCII bytes other than
// CR LF, or at either end of the text.
bool isFixedBoundary(std::string_view bytes, Position at) {
    // Example: in "a", CR, LF, "b", offsets 1 and 3 are fixed, but 2 is not, since it would split
    // CR LF.
    return at == 0 || at >= bytes.size() ||
           (isAscii(bytes[at - 1]) && isAscii(bytes[at]) && !isCrLf(bytes, at - 1));
}

} // namespace

Position fixedBoundaryAtOrAfter(std::string_view bytes, Position offset) {
    while (!isFixedBoundary(bytes, offset))
        ++offset;
    // Past the end the test holds at once, so min brings an offset beyond the text back to its
    // size.
    return std::min(offset, bytes.size());
}

CharacterRuns::CharacterRuns(std::string_view utf8, Segmentation segmentation)
    : m_bytes(utf8) {
    if (segmentation == Segmentation::icuThroughout) {
        appendSegmented(0, utf8.size(), segmentation);
    } else {
        // `at` is always a fixed boundary.
        Position at = 0;
        // Each pass takes the ASCII up to the next non-ASCII byte, then one ICU stretch from just
        // before that byte to the next fixed boundary, and continues from there.
        while (at < utf8.size()) {
            const Position other = firstNonAscii(utf8, at);
            if (other == utf8.size()) {
                appendAscii(at, other);
                break;
            }
            // ICU reads from the last ASCII character before the other bytes,
            // which a combining mark may join (both bytes of a CR LF there),
            // to the next fixed boundary after them.
            Position segmentedFrom = other;
            if (segmentedFrom > at) {
                // Steps back one byte so that the ASCII character before the other bytes goes to
                // ICU too, and one more when that byte is the LF of a CR LF. Example: "ab"
                // followed by U+0301 gives other 2 and segmentedFrom 1, so "b" and its accent
                // become one character.
                --segmentedFrom;
                if (segmentedFrom > at && isCrLf(utf8, segmentedFrom - 1))
                    --segmentedFrom;
            }
            appendAscii(at, segmentedFrom);
            const Position segmentedTo = fixedBoundaryAtOrAfter(utf8, other + 1);
            appendSegmented(segmentedFrom, segmentedTo, segmentation);
            at = segmentedTo;
        }
    }
    // The closing run: its byte start, UTF-16 start and first character are the totals of the
    // whole text.
    m_runs.push_back({std::uint32_t(utf8.size()), m_utf16Length, std::uint32_t(m_characterCount), false});
}

void CharacterRuns::appendAscii(Position from, Position to) {
    while (from < to) {
        const auto* found = static_cast<const char*>(std::memchr(m_bytes.data() + from, '\r', to - from));
        Position end = found ? Position(found - m_bytes.data()) : to;
        // CR LF is one character, as ICU has it; a CR alone is one byte.
        const bool crLf = end + 1 < to && m_bytes[end + 1] == '\n';
        if (!crLf && end < to)
            ++end;
        if (end > from) {
            if (m_runs.empty() || !m_runs.back().ascii)
                m_runs.push_back({std::uint32_t(from), m_utf16Length, std::uint32_t(m_characterCount), true});
            m_characterCount += end - from;
            m_utf16Length += std::int32_t(end - from);
        }
        // CR LF becomes a run of its own, two bytes and two UTF-16 units, so an ASCII run keeps
        // exactly one byte per character.
        if (crLf) {
            appendCharacter(end, m_utf16Length);
            m_utf16Length += 2;
            end += 2;
        }
        from = end;
    }
}

void CharacterRuns::appendSegmented(Position from, Position to, Segmentation segmentation) {
    // One break iterator per thread, made when a stretch first needs it:
    // making one costs more than running it over a page.
    static thread_local std::optional<CharacterBreaker> breaker;
    if (!breaker)
        breaker.emplace();
    const UnicodeText stretch(m_bytes.substr(from, to - from));
    const auto boundaries = breaker->boundaries(stretch.utf16());
    const std::int32_t utf16Start = m_utf16Length;
    for (std::size_t index = 0; index + 1 < boundaries.size(); ++index) {
        const Position start = from + stretch.byteOffset(boundaries[index]);
        const Position end = from + stretch.byteOffset(boundaries[index + 1]);
        // A single ASCII byte that ICU leaves as its own character is stored as ASCII and can
        // merge with a neighbouring ASCII run. m_utf16Length is set to its start first, because
        // appendAscii counts from there.
        if (segmentation == Segmentation::asciiShortcut && end == start + 1 && isAscii(m_bytes[start])) {
            m_utf16Length = utf16Start + boundaries[index];
            appendAscii(start, end);
        } else {
            appendCharacter(start, utf16Start + boundaries[index]);
        }
    }
    m_utf16Length = utf16Start + stretch.utf16Length();
}

void CharacterRuns::appendCharacter(Position byteStart, std::int32_t utf16Start) {
    m_runs.push_back({std::uint32_t(byteStart), utf16Start, std::uint32_t(m_characterCount), false});
    ++m_characterCount;
}

std::size_t CharacterRuns::runOfCharacter(std::size_t character) const {
    m_lastRun = partitionFrom(m_lastRun, m_runs.size(),
                              [&](std::size_t run) { return m_runs[run].firstCharacter <= character; }) -
                1;
    return m_lastRun;
}

std::size_t CharacterRuns::runOfByte(Position offset) const {
    m_lastRun = partitionFrom(m_lastRun, m_runs.size(),
                              [&](std::size_t run) { return m_runs[run].byteStart <= offset; }) -
                1;
    return m_lastRun;
}

Position CharacterRuns::byteOffset(std::size_t character) const {
    const Run& run = m_runs[runOfCharacter(character)];
    // In an ASCII run, characters and bytes advance together; a non-ASCII run holds one character,
    // so the difference is 0. Example: a run at byte 10, character 4 puts character 7 at byte 13.
    return run.byteStart + (character - run.firstCharacter);
}

std::int32_t CharacterRuns::utf16Offset(std::size_t character) const {
    const Run& run = m_runs[runOfCharacter(character)];
    return run.utf16Start + std::int32_t(character - run.firstCharacter);
}

std::size_t CharacterRuns::characterAtOrBefore(Position offset) const {
    const Run& run = m_runs[runOfByte(std::min(offset, m_bytes.size()))];
    // An offset inside a multibyte character gives that character; in an ASCII run each byte is
    // its own character.
    return run.ascii ? run.firstCharacter + (offset - run.byteStart) : run.firstCharacter;
}

std::size_t CharacterRuns::characterAtOrAfter(Position offset) const {
    if (offset >= m_bytes.size())
        return characterCount();
    const std::size_t character = characterAtOrBefore(offset);
    // Example: offset 5 inside a character that starts at 4 gives that character, whose start
    // differs from 5, so the next character is returned.
    return byteOffset(character) == offset ? character : character + 1;
}

Position CharacterRuns::codePointAtOrAfter(Position offset) const {
    if (offset >= m_bytes.size())
        return m_bytes.size();
    const std::size_t run = runOfByte(offset);
    if (m_runs[run].ascii)
        return offset;
    // The character's code points, read from its start as in the whole text.
    const Position start = m_runs[run].byteStart;
    // The run after exists, since offset lies inside the text and the closing run follows every
    // run that holds a character.
    const Position end = m_runs[run + 1].byteStart;
    Position found = end;
    forEachCodePoint(m_bytes.substr(start, end - start), [&](Position at, UChar32) {
        if (start + at >= offset)
            found = std::min(found, start + at);
    });
    return found;
}

void CharacterRuns::appendCharacters(std::size_t first, std::size_t last,
                                     std::vector<std::string_view>& characters) const {
    if (first >= last)
        return;
    // The closing run's first character is the count, so with `last` at most the count the walk
    // stops before passing it.
    for (std::size_t run = runOfCharacter(first); m_runs[run].firstCharacter < last; ++run) {
        const Run& current = m_runs[run];
        const Run& next = m_runs[run + 1];
        if (!current.ascii) {
            characters.push_back(m_bytes.substr(current.byteStart, next.byteStart - current.byteStart));
            continue;
        }
        const std::size_t from = std::max<std::size_t>(first, current.firstCharacter);
        const std::size_t to = std::min<std::size_t>(last, next.firstCharacter);
        for (std::size_t character = from; character < to; ++character)
            characters.push_back(m_bytes.substr(current.byteStart + (character - current.firstCharacter), 1));
    }
}

} // namespace zel::detail
