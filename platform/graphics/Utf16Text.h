#pragma once

#include "platform/foundation/Export.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace graphics {

// Conversions between the UTF-16 units that text ranges count and the UTF-8
// bytes that the text backend lays out. Malformed input (invalid UTF-8, lone surrogates)
// becomes U+FFFD rather than failing.
namespace Utf16Text {

// The UTF-16 form of `utf8`.
PLATFORM_API std::u16string fromUtf8(std::string_view utf8);

// A text's UTF-8 bytes with the map from UTF-16 indexes to them.
struct PLATFORM_API Utf8Text {
    // The UTF-8 bytes.
    std::string bytes;
    // For each UTF-16 index 0...length, the byte offset where it starts; the second
    // half of a surrogate pair maps to the start of its pair.
    std::vector<std::size_t> byteOffsets;

    // The UTF-16 index of the code point that starts at or holds the byte.
    std::size_t utf16Index(std::size_t byteOffset) const;
};

// The UTF-8 form of `text`, with the index map.
PLATFORM_API Utf8Text toUtf8(std::u16string_view text);
// The UTF-8 bytes alone, without the map: a whole text's map takes eight
// bytes per unit.
PLATFORM_API std::string toUtf8Bytes(std::u16string_view text);

} // namespace Utf16Text

} // namespace graphics
