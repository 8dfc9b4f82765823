/*
 * Finds character boundaries with one ICU character break iterator for the root locale, made in
 * the constructor and given new text on each call. When making it fails, every code point is taken
 * as a character of its own.
 */
#include "zelutils/foundation/icu/CharacterBreaker.h"

#include <unicode/locid.h>

namespace zel::detail {

CharacterBreaker::CharacterBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    m_iterator.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        m_iterator.reset();
}

std::vector<std::int32_t> CharacterBreaker::boundaries(const icu::UnicodeString& text) {
    std::vector<std::int32_t> boundaries;
    if (!m_iterator) {
        // Without break rules every code point stands alone.
        for (std::int32_t index = 0; index < text.length(); index = text.moveIndex32(index, 1))
            boundaries.push_back(index);
        boundaries.push_back(text.length());
        return boundaries;
    }
    // Replaces the iterator's text and position, so one breaker must not serve two calls at once.
    m_iterator->setText(text);
    for (std::int32_t index = m_iterator->first(); index != icu::BreakIterator::DONE;
         index = m_iterator->next())
        boundaries.push_back(index);
    // Keeps at least the boundary 0, so a caller walking boundary pairs always has a list to start
    // from.
    if (boundaries.empty())
        boundaries.push_back(0);
    return boundaries;
}

} // namespace zel::detail
