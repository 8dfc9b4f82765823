#include "zelutils/foundation/icu/Operations.h"
#include "zelutils/foundation/icu/PatternSearcher.h"
#include "zelutils/foundation/icu/SegmentedOperations.h"
#include "zelutils/foundation/icu/TextSearcher.h"
#include "zelutils/foundation/icu/UnicodeText.h"

namespace zel {
namespace detail {
namespace {

bool isPattern(CompareOptions options) {
    return contains(options, CompareOptions::regularExpression);
}

// The UTF-16 index of a position, or of the first code point after it when
// the position falls inside one.
std::int32_t utf16IndexAtOrAfter(const UnicodeText& text, Position position) {
    for (; position < text.bytes().size(); ++position)
        if (const auto index = text.utf16Index(position))
            return *index;
    return text.utf16Length();
}

// The non-overlapping matches of a pattern, left to right, as UTF-16
// [start, end). Empty matches are no occurrences: the walk steps over them.
std::vector<PatternSearcher::Match> patternMatches(const UnicodeText& unicode, const std::string& pattern,
                                                   CompareOptions options) {
    std::vector<PatternSearcher::Match> found;
    const PatternSearcher searcher(unicode, pattern, options);
    std::int32_t start = 0;
    while (found.empty() || found.back().second != unicode.utf16Length()) {
        const auto match = searcher.find(start, unicode.utf16Length());
        if (!match)
            break;
        if (match->first == match->second) {
            if (match->second >= unicode.utf16Length())
                break;
            start = unicode.utf16().moveIndex32(match->second, 1);
            continue;
        }
        found.push_back(*match);
        start = match->second;
    }
    return found;
}

// A match of a text, as bytes and UTF-16 units of the whole text.
struct TextMatch {
    Position byteStart;
    Position byteEnd;
    std::int32_t utf16Start;
    std::int32_t utf16End;
};

// The non-overlapping matches of a text, left to right, in one searcher over
// the whole text. Every match holds at least one character.
template <typename Found> void forEachMatchInWholeText(const TextSearcher& searcher, Found found) {
    const CharacterRuns& characters = searcher.characters();
    const std::size_t count = characters.characterCount();
    for (std::size_t start = 0; start < count;) {
        const auto match = searcher.find(start, count);
        if (!match)
            break;
        found(TextMatch{characters.byteOffset(match->first), characters.byteOffset(match->second),
                        characters.utf16Offset(match->first), characters.utf16Offset(match->second)});
        start = match->second;
    }
}

// The same matches, found piece by piece (CharacterRuns.h), so that a long
// text's runs and keys never exist all at once. Each piece is searched with
// what follows it up to a fixed boundary at least one search key beyond the
// piece's end: a match that begins in the piece then lies in the window,
// ends before the window's key does (so what follows cannot change it), and
// is the match the whole text has there.
template <typename Found>
void forEachMatchInPieces(std::string_view text, const std::string& search, CompareOptions options,
                          const std::optional<std::string>& locale, Found found) {
    // An empty text is found nowhere, as in the whole text; its searcher
    // has no keys to measure a window by.
    if (search.empty())
        return;
    Position matchedTo = 0;
    std::int32_t pieceUtf16Start = 0;
    for (Position pieceStart = 0; pieceStart < text.size();) {
        const Position pieceEnd =
            fixedBoundaryAtOrAfter(text, std::min(text.size(), pieceStart + textPieceBytes));
        std::optional<TextSearcher> searcher;
        std::size_t pieceCharacters = 0;
        for (std::size_t reach = 2 * search.size() + 64;; reach *= 2) {
            const Position windowEnd = fixedBoundaryAtOrAfter(text, std::min(text.size(), pieceEnd + reach));
            searcher.emplace(text.substr(pieceStart, windowEnd - pieceStart), Segmentation::asciiShortcut,
                             search, options, locale);
            const CharacterRuns& characters = searcher->characters();
            pieceCharacters = characters.characterAtOrAfter(pieceEnd - pieceStart);
            if (windowEnd == text.size() ||
                searcher->keyStart(characters.characterCount()) - searcher->keyStart(pieceCharacters) >
                    searcher->searchKeyLength())
                break;
        }
        const CharacterRuns& characters = searcher->characters();
        const std::size_t count = characters.characterCount();
        std::size_t start = characters.characterAtOrAfter(std::max(matchedTo, pieceStart) - pieceStart);
        while (start < pieceCharacters) {
            const auto match = searcher->find(start, count);
            if (!match || match->first >= pieceCharacters)
                break;
            found(TextMatch{pieceStart + characters.byteOffset(match->first),
                            pieceStart + characters.byteOffset(match->second),
                            pieceUtf16Start + characters.utf16Offset(match->first),
                            pieceUtf16Start + characters.utf16Offset(match->second)});
            matchedTo = pieceStart + characters.byteOffset(match->second);
            start = match->second;
        }
        pieceUtf16Start += characters.utf16Offset(pieceCharacters);
        pieceStart = pieceEnd;
    }
}

// The non-overlapping matches of a text, left to right. The backwards and
// anchored searches ask about the whole text at once, and ICU's rules
// throughout, the reference, read it whole.
template <typename Found>
void forEachMatch(const std::string& text, const std::string& search, CompareOptions options,
                  const std::optional<std::string>& locale, Segmentation segmentation, Found found) {
    if (segmentation == Segmentation::asciiShortcut && !contains(options, CompareOptions::backwards) &&
        !contains(options, CompareOptions::anchored)) {
        forEachMatchInPieces(text, search, options, locale, found);
        return;
    }
    forEachMatchInWholeText(TextSearcher(text, segmentation, search, options, locale), found);
}

} // namespace

std::optional<PositionRange> range(const std::string& text, const std::string& search, CompareOptions options,
                                   std::optional<PositionRange> within,
                                   const std::optional<std::string>& locale, Segmentation segmentation) {
    if (isPattern(options)) {
        const UnicodeText unicode(text);
        const PatternSearcher searcher(unicode, search, options);
        const std::int32_t from = within ? utf16IndexAtOrAfter(unicode, within->lowerBound) : 0;
        const std::int32_t to =
            within ? utf16IndexAtOrAfter(unicode, within->upperBound) : unicode.utf16Length();
        const auto match = searcher.find(from, to);
        if (!match)
            return std::nullopt;
        return PositionRange{unicode.byteOffset(match->first), unicode.byteOffset(match->second)};
    }
    const TextSearcher searcher(text, segmentation, search, options, locale);
    const CharacterRuns& characters = searcher.characters();
    // The characters that begin within the bounds, the bounds first moved
    // to the code points at or after them.
    const std::size_t from = within ? characters.characterAtOrAfter(within->lowerBound) : 0;
    const std::size_t to =
        within ? std::max(from,
                          characters.characterAtOrBefore(characters.codePointAtOrAfter(within->upperBound)))
               : characters.characterCount();
    const auto match = searcher.find(from, to);
    if (!match)
        return std::nullopt;
    return PositionRange{characters.byteOffset(match->first), characters.byteOffset(match->second)};
}

std::vector<PositionRange> ranges(const std::string& text, const std::string& search, CompareOptions options,
                                  const std::optional<std::string>& locale, Segmentation segmentation) {
    std::vector<PositionRange> found;
    if (isPattern(options)) {
        const UnicodeText unicode(text);
        for (const auto& [start, end] : patternMatches(unicode, search, options))
            found.push_back({unicode.byteOffset(start), unicode.byteOffset(end)});
        return found;
    }
    forEachMatch(text, search, options, locale, segmentation, [&](const TextMatch& match) {
        found.push_back({match.byteStart, match.byteEnd});
    });
    return found;
}

std::vector<Utf16Range> utf16Ranges(const std::string& text, const std::string& search,
                                    CompareOptions options, const std::optional<std::string>& locale,
                                    Segmentation segmentation) {
    std::vector<Utf16Range> found;
    if (isPattern(options)) {
        const UnicodeText unicode(text);
        for (const auto& [start, end] : patternMatches(unicode, search, options))
            found.push_back({std::size_t(start), std::size_t(end - start)});
        return found;
    }
    forEachMatch(text, search, options, locale, segmentation, [&](const TextMatch& match) {
        found.push_back({std::size_t(match.utf16Start), std::size_t(match.utf16End - match.utf16Start)});
    });
    return found;
}

} // namespace detail

namespace engine {

std::optional<PositionRange> range(const std::string& text, const std::string& search, CompareOptions options,
                                   std::optional<PositionRange> within,
                                   const std::optional<std::string>& locale) {
    return detail::range(text, search, options, within, locale, detail::Segmentation::asciiShortcut);
}

std::optional<Position> indexOf(const std::string& text, const std::string& search, CompareOptions options) {
    const auto found = range(text, search, options);
    return found ? std::optional(found->lowerBound) : std::nullopt;
}

std::optional<Position> lastIndexOf(const std::string& text, const std::string& search) {
    return indexOf(text, search, CompareOptions::backwards);
}

std::vector<PositionRange> ranges(const std::string& text, const std::string& search, CompareOptions options,
                                  const std::optional<std::string>& locale) {
    return detail::ranges(text, search, options, locale, detail::Segmentation::asciiShortcut);
}

std::vector<Utf16Range> utf16Ranges(const std::string& text, const std::string& search,
                                    CompareOptions options, const std::optional<std::string>& locale) {
    return detail::utf16Ranges(text, search, options, locale, detail::Segmentation::asciiShortcut);
}

std::optional<Utf16Range> nsRange(const std::string& text, PositionRange range) {
    if (range.lowerBound > range.upperBound)
        return std::nullopt;
    const detail::UnicodeText unicode(text);
    const auto start = unicode.utf16Index(range.lowerBound);
    const auto end = unicode.utf16Index(range.upperBound);
    if (!start || !end)
        return std::nullopt;
    return Utf16Range{std::size_t(*start), std::size_t(*end - *start)};
}

} // namespace engine

} // namespace zel
