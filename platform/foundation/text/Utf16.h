#pragma once

#include "platform/foundation/Export.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// Conversions between the UTF-16 units that text ranges count and the UTF-8
// bytes that texts are kept in. Malformed input becomes U+FFFD rather than
// failing: a surrogate without its partner, and each maximal ill-formed part
// of UTF-8 (see decodeUtf8()).

// The UTF-16 form of `utf8`.
PLATFORM_API std::u16string utf16FromUtf8(std::string_view utf8);

// The UTF-8 form of `units`: surrogate pairs join into one character.
PLATFORM_API std::string utf8FromUtf16(std::u16string_view units);

// For each UTF-16 index of a text, 0...length, the offset of the UTF-8 byte
// where its code point starts; the second half of a surrogate pair maps to
// the start of its pair, and the length to the end of the bytes.
using Utf16ByteOffsets = std::vector<std::size_t>;

// A text's UTF-16 units with the UTF-8 offset of each.
struct PLATFORM_API MappedUtf16 {
    // The UTF-16 units.
    std::u16string units;
    // Where each unit starts in the UTF-8 text it was made from.
    Utf16ByteOffsets byteOffsets;
};

// A text's UTF-8 bytes with the UTF-8 offset of each UTF-16 unit.
struct PLATFORM_API MappedUtf8 {
    // The UTF-8 bytes.
    std::string bytes;
    // Where each UTF-16 unit of the original text starts in `bytes`.
    Utf16ByteOffsets byteOffsets;

    // The UTF-16 index of the code point that starts at or holds the byte.
    std::size_t utf16Index(std::size_t byteOffset) const;
};

// The UTF-16 form of `utf8`, with the offsets into `utf8`.
PLATFORM_API MappedUtf16 mappedUtf16FromUtf8(std::string_view utf8);

// The UTF-8 form of `units`, with the offsets into it. utf8FromUtf16() gives
// the same bytes without the map, which takes eight bytes per unit.
PLATFORM_API MappedUtf8 mappedUtf8FromUtf16(std::u16string_view units);

} // namespace foundation
