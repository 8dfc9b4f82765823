#include "zelutils/foundation/text/StringSearch.h"

#include "zelutils/foundation/icu/TextSearcher.h"
#include "zelutils/foundation/icu/UnicodeText.h"

namespace zel {
namespace {

PositionRange toPositions(const detail::UnicodeText& text, detail::TextSearcher::Match match) {
    return {text.byteOffset(match.first), text.byteOffset(match.second)};
}

// The UTF-16 index of a position, or of the first code point after it when
// the position falls inside one.
std::int32_t utf16IndexAtOrAfter(const detail::UnicodeText& text, Position position) {
    for (; position < text.bytes().size(); ++position)
        if (const auto index = text.utf16Index(position))
            return *index;
    return text.utf16Length();
}

} // namespace

std::optional<PositionRange> range(const std::string& text, const std::string& search, CompareOptions options,
                                   std::optional<PositionRange> within,
                                   const std::optional<std::string>& locale) {
    const detail::UnicodeText unicode(text);
    const detail::TextSearcher searcher(unicode, search, options, locale);
    const std::int32_t from = within ? utf16IndexAtOrAfter(unicode, within->lowerBound) : 0;
    const std::int32_t to = within ? utf16IndexAtOrAfter(unicode, within->upperBound) : unicode.utf16Length();
    const auto match = searcher.find(from, to);
    if (!match)
        return std::nullopt;
    return toPositions(unicode, *match);
}

std::optional<Position> indexOf(const std::string& text, const std::string& search, CompareOptions options) {
    const auto found = range(text, search, options);
    return found ? std::optional(found->lowerBound) : std::nullopt;
}

std::optional<Position> lastIndexOf(const std::string& text, const std::string& search) {
    return indexOf(text, search, CompareOptions::backwards);
}

namespace {

// The non-overlapping matches, left to right, as UTF-16 [start, end).
std::vector<detail::TextSearcher::Match> matches(const detail::UnicodeText& unicode,
                                                 const std::string& search, CompareOptions options,
                                                 const std::optional<std::string>& locale) {
    std::vector<detail::TextSearcher::Match> found;
    const detail::TextSearcher searcher(unicode, search, options, locale);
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

} // namespace

std::vector<PositionRange> ranges(const std::string& text, const std::string& search, CompareOptions options,
                                  const std::optional<std::string>& locale) {
    const detail::UnicodeText unicode(text);
    std::vector<PositionRange> found;
    for (const auto& match : matches(unicode, search, options, locale))
        found.push_back(toPositions(unicode, match));
    return found;
}

std::vector<Utf16Range> utf16Ranges(const std::string& text, const std::string& search,
                                    CompareOptions options, const std::optional<std::string>& locale) {
    const detail::UnicodeText unicode(text);
    std::vector<Utf16Range> found;
    for (const auto& [start, end] : matches(unicode, search, options, locale))
        found.push_back({std::size_t(start), std::size_t(end - start)});
    return found;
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

} // namespace zel
