#pragma once

#include "zelutils/foundation/text/TextRange.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zel::detail {

// How the characters of a text are found. ICU's rules are the reference; the
// shortcut finds the same characters without running them over ASCII.
enum class Segmentation {
    // ICU's rules over the whole text.
    icuThroughout,
    // Between two ASCII bytes there is always a character boundary, CR LF
    // aside, and no rule looks across it: each ASCII byte there is a
    // character of its own, and ICU's rules run only over the stretches in
    // between, which begin at the last ASCII character before other bytes
    // (a combining mark may join it) and end at the next such boundary.
    asciiShortcut,
};

// The user-perceived characters (extended grapheme clusters) of a UTF-8
// text, as runs: a run is either a stretch of ASCII characters of one byte
// each, or one character of any length. Ill-formed UTF-8 reads as
// forEachCodePoint reads it.
//
//     const CharacterRuns characters(text, Segmentation::asciiShortcut);
//     const Position end = characters.byteOffset(characters.characterCount());
class CharacterRuns {
public:
    // 32-bit offsets, as UTF-16 offsets are everywhere: a long text of
    // mixed prose has about one run per eight bytes, and at twice the size
    // the runs alone outgrow what the allocator recycles between calls.
    struct Run {
        std::uint32_t byteStart;
        std::int32_t utf16Start;
        std::uint32_t firstCharacter;
        // One character per byte; otherwise the run is one character.
        bool ascii;
    };

    CharacterRuns(std::string_view utf8, Segmentation segmentation);

    std::string_view bytes() const { return m_bytes; }
    std::size_t characterCount() const { return m_runs.back().firstCharacter; }
    // The runs in text order, then one more that begins at the end of the
    // text (its first character is the character count).
    const std::vector<Run>& runs() const { return m_runs; }

    // The run that holds `character`; the last run for the character count.
    std::size_t runOfCharacter(std::size_t character) const;
    // Where `character` begins; the text's end for the character count.
    Position byteOffset(std::size_t character) const;
    std::int32_t utf16Offset(std::size_t character) const;
    // The first character that begins at or after `offset`.
    std::size_t characterAtOrAfter(Position offset) const;
    // The last character that begins at or before `offset`.
    std::size_t characterAtOrBefore(Position offset) const;
    // The first code point that begins at or after `offset`.
    Position codePointAtOrAfter(Position offset) const;
    // Appends the characters [first, last) to `characters`.
    void appendCharacters(std::size_t first, std::size_t last,
                          std::vector<std::string_view>& characters) const;

private:
    std::size_t runOfByte(Position offset) const;
    void appendAscii(Position from, Position to);
    void appendSegmented(Position from, Position to, Segmentation segmentation);
    void appendCharacter(Position byteStart, std::int32_t utf16Start);

    std::string_view m_bytes;
    std::vector<Run> m_runs;
    std::int32_t m_utf16Length = 0;
    std::size_t m_characterCount = 0;
    // Where the last question was answered: the next one is usually nearby.
    // Asking makes the object unfit for sharing between threads.
    mutable std::size_t m_lastRun = 0;
};

// The first place at or after `offset` between two ASCII bytes other than
// CR LF, or the text's end: the characters on either side are found the same
// in the whole text as in its two parts, so a long text can be read in
// pieces that end there.
Position fixedBoundaryAtOrAfter(std::string_view bytes, Position offset);

// The ASCII shortcut reads a long text in pieces of about this many bytes,
// each ending at the first fixed boundary after it, so that the runs of the
// whole text never exist all at once and a call's memory stays the same
// whatever the text's size.
inline constexpr std::size_t textPieceBytes = 64 * 1024;

// Calls `read(characters, offset)` with the characters of each piece of the
// text in order, `offset` being where the piece begins in `bytes`. ICU's
// rules throughout read the whole text as one piece: they are the reference
// the pieces must equal.
template <typename Read> void forEachPiece(std::string_view bytes, Segmentation segmentation, Read read) {
    if (segmentation == Segmentation::icuThroughout) {
        read(CharacterRuns(bytes, segmentation), Position(0));
        return;
    }
    for (Position from = 0; from < bytes.size();) {
        const Position to = fixedBoundaryAtOrAfter(bytes, std::min(bytes.size(), from + textPieceBytes));
        read(CharacterRuns(bytes.substr(from, to - from), segmentation), from);
        from = to;
    }
}

} // namespace zel::detail
