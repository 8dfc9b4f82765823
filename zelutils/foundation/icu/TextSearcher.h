#pragma once

#include "zelutils/foundation/text/CompareOptions.h"
#include "zelutils/foundation/icu/UnicodeText.h"

#include <memory>
#include <optional>
#include <string>
#include <unicode/regex.h>
#include <utility>

namespace zel::detail {

// Finds one text in another under comparison options. Built once per search
// text, so repeated searches over one long text stay linear.
//
// Without the regularExpression option a match begins and ends on
// user-perceived character boundaries: "e" does not match inside "e" + U+0301.
class TextSearcher {
public:
    using Match = std::pair<std::int32_t, std::int32_t>; // UTF-16 [start, end)

    TextSearcher(const UnicodeText& text, const std::string& search, CompareOptions options,
                 const std::optional<std::string>& locale);
    ~TextSearcher();

    // The first match within the UTF-16 stretch [from, to), or the last one
    // with the backwards option.
    std::optional<Match> find(std::int32_t from, std::int32_t to) const;

private:
    std::optional<Match> findInKey(std::int32_t from, std::int32_t to) const;
    std::optional<Match> findPattern(std::int32_t from, std::int32_t to) const;
    bool isKeyBoundary(std::int32_t keyOffset) const { return m_keyBoundary[std::size_t(keyOffset)] != 0; }

    const UnicodeText& m_text;
    CompareOptions m_options;
    // The text as a concatenation of the keys of its characters, and where
    // each character starts in the text and in the key.
    std::u16string m_key;
    std::u16string m_searchKey;
    std::vector<std::int32_t> m_characterStarts;
    std::vector<std::int32_t> m_keyStarts;
    std::vector<char> m_keyBoundary;
    std::unique_ptr<icu::RegexMatcher> m_matcher;
};

} // namespace zel::detail
