#include "zelutils/foundation/icu/UnicodeText.h"

#include <algorithm>
#include <unicode/utf16.h>

namespace zel::detail {

icu::UnicodeString utf16Of(std::string_view utf8) {
    icu::UnicodeString text;
    forEachCodePoint(utf8, [&](Position, UChar32 codePoint) { text.append(codePoint); });
    return text;
}

UnicodeText::UnicodeText(std::string_view utf8)
    : m_bytes(utf8) {
    m_byteOffsets.reserve(utf8.size() + 1);
    // Appending to a plain buffer and copying once is much cheaper than
    // growing the ICU string unit by unit.
    std::u16string units;
    units.reserve(utf8.size());
    forEachCodePoint(utf8, [&](Position start, UChar32 codePoint) {
        m_byteOffsets.push_back(start);
        if (U_IS_SUPPLEMENTARY(codePoint)) {
            units.push_back(char16_t(U16_LEAD(codePoint)));
            units.push_back(char16_t(U16_TRAIL(codePoint)));
            m_byteOffsets.push_back(start);
        } else {
            units.push_back(char16_t(codePoint));
        }
    });
    m_byteOffsets.push_back(utf8.size());
    m_utf16 = icu::UnicodeString(units.data(), std::int32_t(units.size()));
}

std::optional<std::int32_t> UnicodeText::utf16Index(Position offset) const {
    const auto found = std::lower_bound(m_byteOffsets.begin(), m_byteOffsets.end(), offset);
    if (found == m_byteOffsets.end() || *found != offset)
        return std::nullopt;
    return std::int32_t(found - m_byteOffsets.begin());
}

} // namespace zel::detail
