/*
 * Wraps an ICU RegexMatcher built once over the text's UTF-16 and answers each find by setting the
 * matcher's region and searching inside it. A backwards search runs find to the end of the region
 * and keeps the last match. An anchored search needs a match at the region's start, or, together
 * with backwards, a last match that ends at the region's end.
 */
#include "zelutils/foundation/icu/PatternSearcher.h"

#include <algorithm>

namespace zel::detail {

PatternSearcher::PatternSearcher(const UnicodeText& text, const std::string& pattern, CompareOptions options)
    : m_text(text)
    , m_options(options) {
    // An empty pattern, like one that ICU rejects, leaves m_matcher null, so find then always
    // gives nullopt.
    if (pattern.empty())
        return;
    UErrorCode status = U_ZERO_ERROR;
    const std::uint32_t flags =
        contains(options, CompareOptions::caseInsensitive) ? UREGEX_CASE_INSENSITIVE : 0;
    // m_text is a reference, so the UnicodeText must outlive the searcher.
    auto matcher = std::make_unique<icu::RegexMatcher>(utf16Of(pattern), text.utf16(), flags, status);
    if (U_SUCCESS(status))
        m_matcher = std::move(matcher);
}

PatternSearcher::~PatternSearcher() = default;

std::optional<PatternSearcher::Match> PatternSearcher::find(std::int32_t from, std::int32_t to) const {
    if (!m_matcher)
        return std::nullopt;
    // Clamping keeps the region inside the text with from no greater than to. For example, in a
    // 20-unit text, from -5 and to 999 give [0, 20), and from 8 with to 3 gives [8, 8).
    from = std::clamp(from, 0, m_text.utf16Length());
    to = std::clamp(to, from, m_text.utf16Length());
    UErrorCode status = U_ZERO_ERROR;
    // Setting the region also resets the matcher, so each call searches afresh.
    m_matcher->region(from, to, status);
    if (U_FAILURE(status))
        return std::nullopt;
    auto current = [&] { return Match{m_matcher->start(status), m_matcher->end(status)}; };
    // A forward anchored search only asks, through lookingAt, whether the pattern matches at from.
    if (contains(m_options, CompareOptions::anchored) && !contains(m_options, CompareOptions::backwards))
        return m_matcher->lookingAt(status) && U_SUCCESS(status) ? std::optional(current()) : std::nullopt;
    std::optional<Match> found;
    // Going backwards, each later match overwrites the earlier one, so found ends up as the last
    // match found in the region.
    while (m_matcher->find(status) && U_SUCCESS(status)) {
        found = current();
        if (!contains(m_options, CompareOptions::backwards))
            break;
    }
    // A backwards anchored search keeps the last match only if it ends exactly at to.
    if (found && contains(m_options, CompareOptions::anchored) && found->second != to)
        return std::nullopt;
    return found;
}

} // namespace zel::detail
