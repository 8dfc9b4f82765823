/*
 * Walks the text one encoded character at a time, decoding each one and rejecting bad lead or
 * continuation bytes, truncation, overlong forms, surrogates and values past U+10FFFF.
 */
#include "platform/foundation/Utf8.h"

#include <cstdint>

namespace foundation {

bool isValidUtf8(std::string_view text) {
    std::size_t index = 0;
    while (index < text.size()) {
        const auto lead = static_cast<unsigned char>(text[index]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || index + length > text.size())
            return false;
        // Keeps the lead's payload bits, 0x1F, 0x0F or 0x07 for lengths 2 to 4: E2 82 AC gives
        // 0x2, then 0x82, then 0x20AC.
        std::uint32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t offset = 1; offset < length; ++offset) {
            const auto next = static_cast<unsigned char>(text[index + offset]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // The smallest code point for each length: C0 80 decodes to 0, below 0x80, so it is
        // rejected as overlong.
        static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        index += length;
    }
    return true;
}

} // namespace foundation
