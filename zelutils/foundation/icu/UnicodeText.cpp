#include "zelutils/foundation/icu/UnicodeText.h"

#include "platform/foundation/text/Utf16.h"

#include <algorithm>

namespace zel::detail {

icu::UnicodeString utf16Of(std::string_view utf8) {
    const auto units = foundation::utf16FromUtf8(utf8);
    return icu::UnicodeString(units.data(), std::int32_t(units.size()));
}

UnicodeText::UnicodeText(std::string_view utf8)
    : m_bytes(utf8) {
    // Converted into a plain buffer and copied once: much cheaper than
    // growing the ICU string unit by unit.
    auto mapped = foundation::mappedUtf16FromUtf8(utf8);
    m_byteOffsets = std::move(mapped.byteOffsets);
    m_utf16 = icu::UnicodeString(mapped.units.data(), std::int32_t(mapped.units.size()));
}

std::optional<std::int32_t> UnicodeText::utf16Index(Position offset) const {
    const auto found = std::lower_bound(m_byteOffsets.begin(), m_byteOffsets.end(), offset);
    if (found == m_byteOffsets.end() || *found != offset)
        return std::nullopt;
    return std::int32_t(found - m_byteOffsets.begin());
}

} // namespace zel::detail
