#pragma once

#include "zelutils/foundation/icu/UnicodeText.h"
#include "zelutils/foundation/text/CompareOptions.h"

#include <memory>
#include <optional>
#include <string>
#include <unicode/regex.h>
#include <utility>

namespace zel::detail {

// Finds an ICU regular expression in a text, under the caseInsensitive,
// backwards and anchored options. Matches need not fall on character
// boundaries; an invalid pattern matches nothing.
class PatternSearcher {
public:
    using Match = std::pair<std::int32_t, std::int32_t>; // UTF-16 [start, end)

    PatternSearcher(const UnicodeText& text, const std::string& pattern, CompareOptions options);
    ~PatternSearcher();

    // The first match within the UTF-16 stretch [from, to), or the last one
    // with the backwards option.
    std::optional<Match> find(std::int32_t from, std::int32_t to) const;

private:
    const UnicodeText& m_text;
    CompareOptions m_options;
    std::unique_ptr<icu::RegexMatcher> m_matcher;
};

} // namespace zel::detail
