#include "zelutils/foundation/icu/TextSearcher.h"

#include "zelutils/foundation/icu/TextKey.h"

#include <algorithm>

namespace zel::detail {
namespace {

// Characters below U+00C0 have no decomposition and (apart from ASCII
// letters, handled by folding) map to themselves: skip normalising them.
bool isKeyOfItself(const icu::UnicodeString& text, std::int32_t start, std::int32_t end,
                   CompareOptions options) {
    return end - start == 1 && text.charAt(start) < 0xC0 &&
           (!contains(options, CompareOptions::caseInsensitive) || !u_isalpha(text.charAt(start)));
}

} // namespace

TextSearcher::TextSearcher(const UnicodeText& text, const std::string& search, CompareOptions options,
                           const std::optional<std::string>& locale)
    : m_text(text)
    , m_options(options) {
    if (search.empty())
        return;
    const icu::UnicodeString searchText = UnicodeText(search).utf16();
    if (contains(options, CompareOptions::regularExpression)) {
        UErrorCode status = U_ZERO_ERROR;
        const std::uint32_t flags =
            contains(options, CompareOptions::caseInsensitive) ? UREGEX_CASE_INSENSITIVE : 0;
        auto matcher = std::make_unique<icu::RegexMatcher>(searchText, text.utf16(), flags, status);
        if (U_SUCCESS(status))
            m_matcher = std::move(matcher);
        return;
    }
    const icu::UnicodeString searchKey = comparisonKey(searchText, options, locale);
    m_searchKey.assign(searchKey.getBuffer(), std::size_t(searchKey.length()));
    m_characterStarts = text.characterBoundariesUtf16();
    m_keyStarts.reserve(m_characterStarts.size());
    const icu::UnicodeString& source = text.utf16();
    for (std::size_t index = 0; index + 1 < m_characterStarts.size(); ++index) {
        const std::int32_t start = m_characterStarts[index];
        const std::int32_t end = m_characterStarts[index + 1];
        m_keyStarts.push_back(std::int32_t(m_key.size()));
        if (isKeyOfItself(source, start, end, options)) {
            m_key.push_back(source.charAt(start));
        } else {
            const icu::UnicodeString key =
                comparisonKey(icu::UnicodeString(source, start, end - start), options, locale);
            m_key.append(key.getBuffer(), std::size_t(key.length()));
        }
    }
    m_keyStarts.push_back(std::int32_t(m_key.size()));
    m_keyBoundary.assign(m_key.size() + 1, 0);
    for (const auto start : m_keyStarts)
        m_keyBoundary[std::size_t(start)] = 1;
}

TextSearcher::~TextSearcher() = default;

std::optional<TextSearcher::Match> TextSearcher::find(std::int32_t from, std::int32_t to) const {
    from = std::clamp(from, 0, m_text.utf16Length());
    to = std::clamp(to, from, m_text.utf16Length());
    if (contains(m_options, CompareOptions::regularExpression))
        return findPattern(from, to);
    if (m_searchKey.empty())
        return std::nullopt;
    return findInKey(from, to);
}

std::optional<TextSearcher::Match> TextSearcher::findInKey(std::int32_t from, std::int32_t to) const {
    // The stretch, narrowed to whole characters, in key offsets.
    const auto first =
        std::size_t(std::lower_bound(m_characterStarts.begin(), m_characterStarts.end(), from) -
                    m_characterStarts.begin());
    const auto last = std::size_t(std::upper_bound(m_characterStarts.begin(), m_characterStarts.end(), to) -
                                  m_characterStarts.begin()) -
                      1;
    if (first > last)
        return std::nullopt;
    const std::int32_t keyFrom = m_keyStarts[first];
    const std::int32_t keyTo = m_keyStarts[last];
    const auto length = std::int32_t(m_searchKey.size());
    const std::u16string_view key(m_key);
    if (keyTo - keyFrom < length)
        return std::nullopt;

    auto toMatch = [&](std::int32_t keyStart) {
        // The first character that starts at the match's start, the last one
        // that starts at its end.
        const auto startIndex = std::lower_bound(m_keyStarts.begin() + std::ptrdiff_t(first),
                                                 m_keyStarts.begin() + std::ptrdiff_t(last) + 1, keyStart) -
                                m_keyStarts.begin();
        const auto endIndex =
            std::upper_bound(m_keyStarts.begin() + startIndex, m_keyStarts.begin() + std::ptrdiff_t(last) + 1,
                             keyStart + length) -
            m_keyStarts.begin() - 1;
        return Match{m_characterStarts[std::size_t(startIndex)], m_characterStarts[std::size_t(endIndex)]};
    };
    const bool anchored = contains(m_options, CompareOptions::anchored);
    if (contains(m_options, CompareOptions::backwards)) {
        std::int32_t limit = keyTo;
        while (limit - keyFrom >= length) {
            const auto at = key.substr(0, std::size_t(limit)).rfind(m_searchKey);
            const auto found = std::int32_t(at);
            if (at == std::u16string_view::npos || found < keyFrom || (anchored && found + length != keyTo))
                return std::nullopt;
            if (isKeyBoundary(found) && isKeyBoundary(found + length))
                return toMatch(found);
            limit = found + length - 1;
        }
        return std::nullopt;
    }
    std::int32_t start = keyFrom;
    while (keyTo - start >= length) {
        const auto at = key.substr(0, std::size_t(keyTo)).find(m_searchKey, std::size_t(start));
        const auto found = std::int32_t(at);
        if (at == std::u16string_view::npos || (anchored && found != keyFrom))
            return std::nullopt;
        if (isKeyBoundary(found) && isKeyBoundary(found + length))
            return toMatch(found);
        start = found + 1;
    }
    return std::nullopt;
}

std::optional<TextSearcher::Match> TextSearcher::findPattern(std::int32_t from, std::int32_t to) const {
    if (!m_matcher)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    m_matcher->region(from, to, status);
    if (U_FAILURE(status))
        return std::nullopt;
    auto current = [&] { return Match{m_matcher->start(status), m_matcher->end(status)}; };
    if (contains(m_options, CompareOptions::anchored) && !contains(m_options, CompareOptions::backwards))
        return m_matcher->lookingAt(status) && U_SUCCESS(status) ? std::optional(current()) : std::nullopt;
    std::optional<Match> found;
    while (m_matcher->find(status) && U_SUCCESS(status)) {
        found = current();
        if (!contains(m_options, CompareOptions::backwards))
            break;
    }
    if (found && contains(m_options, CompareOptions::anchored) && found->second != to)
        return std::nullopt;
    return found;
}

} // namespace zel::detail
