#pragma once

#include <cstdint>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <vector>

namespace zel::detail {

// ICU's user-perceived character (extended grapheme cluster) rules, made once
// and reused: making the iterator costs far more than running it over a word.
class CharacterBreaker {
public:
    CharacterBreaker();

    // The UTF-16 indexes of the character boundaries of `text`, from 0 to its
    // length inclusive.
    std::vector<std::int32_t> boundaries(const icu::UnicodeString& text);

private:
    std::unique_ptr<icu::BreakIterator> m_iterator;
};

} // namespace zel::detail
