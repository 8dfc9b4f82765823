/*
 * Counts, slices and capitalises text by the characters CharacterRuns finds. Character indexes are
 * turned into byte offsets, so each result is cut from the caller's own bytes.
 */
#include "zelutils/foundation/icu/Operations.h"
#include "zelutils/foundation/icu/SegmentedOperations.h"
#include "zelutils/foundation/icu/UnicodeText.h"

#include <algorithm>
#include <unicode/locid.h>

namespace zel {

std::size_t detail::characterCount(const std::string& text, Segmentation segmentation) {
    std::size_t count = 0;
    // Adds up the character count of each piece that forEachPiece hands over; the piece's position
    // is not needed.
    forEachPiece(text, segmentation,
                 [&](const CharacterRuns& characters, Position) { count += characters.characterCount(); });
    return count;
}

std::string detail::subString(const std::string& text, std::ptrdiff_t from, std::ptrdiff_t to,
                              Segmentation segmentation) {
    const CharacterRuns characters(text, segmentation);
    const auto count = std::ptrdiff_t(characters.characterCount());
    // Out-of-range bounds clamp instead of failing. For example, with 5 characters, from -2 and to
    // 9 become 0 and 5, the whole text. A `to` below `from` gives an empty string.
    from = std::clamp<std::ptrdiff_t>(from, 0, count);
    to = std::clamp<std::ptrdiff_t>(to, from, count);
    const Position start = characters.byteOffset(std::size_t(from));
    return text.substr(start, characters.byteOffset(std::size_t(to)) - start);
}

namespace engine {

std::size_t characterCount(const std::string& text) {
    return detail::characterCount(text, detail::Segmentation::asciiShortcut);
}

std::string subString(const std::string& text, std::ptrdiff_t from, std::ptrdiff_t to) {
    return detail::subString(text, from, to, detail::Segmentation::asciiShortcut);
}

std::string capitalizingFirstLetter(const std::string& text) {
    const detail::CharacterRuns characters(text, detail::Segmentation::asciiShortcut);
    if (characters.characterCount() == 0)
        return text;
    // The byte end of the first character: only that character is titlecased, and the rest keeps
    // its bytes.
    const Position firstEnd = characters.byteOffset(1);
    icu::UnicodeString first = detail::utf16Of(std::string_view(text).substr(0, firstEnd));
    // Uses the root locale, so no language-specific casing applies.
    first.toTitle(nullptr, icu::Locale::getRoot());
    std::string result;
    first.toUTF8String(result);
    return result + text.substr(firstEnd);
}

} // namespace engine

} // namespace zel
