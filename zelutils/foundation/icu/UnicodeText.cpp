#include "zelutils/foundation/icu/UnicodeText.h"

#include <algorithm>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace zel::detail {

UnicodeText::UnicodeText(std::string_view utf8)
    : m_bytes(utf8) {
    m_byteOffsets.reserve(utf8.size() + 1);
    // Appending to a plain buffer and copying once is much cheaper than
    // growing the ICU string unit by unit.
    std::u16string units;
    units.reserve(utf8.size());
    const auto* data = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = std::int32_t(utf8.size());
    std::int32_t offset = 0;
    while (offset < length) {
        const std::int32_t start = offset;
        UChar32 codePoint = 0;
        U8_NEXT(data, offset, length, codePoint);
        if (codePoint < 0)
            codePoint = 0xFFFD;
        m_byteOffsets.push_back(Position(start));
        if (U_IS_SUPPLEMENTARY(codePoint)) {
            units.push_back(char16_t(U16_LEAD(codePoint)));
            units.push_back(char16_t(U16_TRAIL(codePoint)));
            m_byteOffsets.push_back(Position(start));
        } else {
            units.push_back(char16_t(codePoint));
        }
    }
    m_byteOffsets.push_back(utf8.size());
    m_utf16 = icu::UnicodeString(units.data(), std::int32_t(units.size()));
}

std::optional<std::int32_t> UnicodeText::utf16Index(Position offset) const {
    const auto found = std::lower_bound(m_byteOffsets.begin(), m_byteOffsets.end(), offset);
    if (found == m_byteOffsets.end() || *found != offset)
        return std::nullopt;
    return std::int32_t(found - m_byteOffsets.begin());
}

std::vector<std::int32_t> UnicodeText::characterBoundariesUtf16() const {
    std::vector<std::int32_t> boundaries;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> breaker(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !breaker) {
        // Without break rules every code point stands alone.
        for (std::int32_t index = 0; index < m_utf16.length(); index = m_utf16.moveIndex32(index, 1))
            boundaries.push_back(index);
        boundaries.push_back(m_utf16.length());
        return boundaries;
    }
    breaker->setText(m_utf16);
    for (std::int32_t index = breaker->first(); index != icu::BreakIterator::DONE; index = breaker->next())
        boundaries.push_back(index);
    if (boundaries.empty())
        boundaries.push_back(0);
    return boundaries;
}

std::vector<Position> UnicodeText::characterBoundaries() const {
    std::vector<Position> boundaries;
    for (const auto index : characterBoundariesUtf16())
        boundaries.push_back(byteOffset(index));
    return boundaries;
}

} // namespace zel::detail
