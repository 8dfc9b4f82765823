#include "platform/foundation/text/Utf16.h"

#include "platform/foundation/text/Utf8.h"

#include <algorithm>

namespace foundation {

namespace {

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Writes `codePoint` at `units` and gives the number of units it took.
std::size_t writeUtf16(char16_t* units, char32_t codePoint) {
    if (codePoint < 0x10000) {
        units[0] = static_cast<char16_t>(codePoint);
        return 1;
    }
    codePoint -= 0x10000;
    units[0] = static_cast<char16_t>(0xD800 + (codePoint >> 10));
    units[1] = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    return 2;
}

// Calls `visit(byteOffset, codePoint)` for each code point of `utf8`, in
// order. ASCII, most of any text, skips the decoder: a text never has more
// UTF-16 units than UTF-8 bytes, so callers write into buffers sized once.
template <typename Visit> void forEachUtf8CodePoint(std::string_view utf8, Visit visit) {
    for (std::size_t offset = 0; offset < utf8.size();) {
        const std::size_t start = offset;
        const auto byte = static_cast<unsigned char>(utf8[offset]);
        if (byte < 0x80) {
            ++offset;
            visit(start, char32_t(byte));
        } else {
            visit(start, decodeUtf8(utf8, offset));
        }
    }
}

// appendUtf8() with ASCII, most of any text, written in place.
void appendCodePoint(std::string& bytes, char32_t codePoint) {
    if (codePoint < 0x80)
        bytes += static_cast<char>(codePoint);
    else
        appendUtf8(bytes, codePoint);
}

// Calls `visit(index, unitCount, codePoint)` for each code point of `units`,
// in order; a lone surrogate is U+FFFD.
template <typename Visit> void forEachCodePoint(std::u16string_view units, Visit visit) {
    for (std::size_t index = 0; index < units.size();) {
        const char32_t unit = units[index];
        if (isHighSurrogate(unit) && index + 1 < units.size() && isLowSurrogate(units[index + 1])) {
            visit(index, 2, 0x10000 + ((unit - 0xD800) << 10) + (units[index + 1] - 0xDC00));
            index += 2;
        } else {
            visit(index, 1, isHighSurrogate(unit) || isLowSurrogate(unit) ? replacementCharacter : unit);
            ++index;
        }
    }
}

} // namespace

std::u16string utf16FromUtf8(std::string_view utf8) {
    std::u16string units(utf8.size(), u'\0');
    std::size_t length = 0;
    forEachUtf8CodePoint(
        utf8, [&](std::size_t, char32_t codePoint) { length += writeUtf16(&units[length], codePoint); });
    units.resize(length);
    return units;
}

std::string utf8FromUtf16(std::u16string_view units) {
    std::string bytes;
    bytes.reserve(units.size());
    forEachCodePoint(
        units, [&](std::size_t, std::size_t, char32_t codePoint) { appendCodePoint(bytes, codePoint); });
    return bytes;
}

MappedUtf16 mappedUtf16FromUtf8(std::string_view utf8) {
    MappedUtf16 mapped{.units = std::u16string(utf8.size(), u'\0'),
                       .byteOffsets = Utf16ByteOffsets(utf8.size() + 1)};
    std::size_t length = 0;
    forEachUtf8CodePoint(utf8, [&](std::size_t start, char32_t codePoint) {
        const std::size_t written = writeUtf16(&mapped.units[length], codePoint);
        // Both halves of a pair map to the start of the pair.
        for (std::size_t unit = 0; unit < written; ++unit)
            mapped.byteOffsets[length++] = start;
    });
    mapped.units.resize(length);
    mapped.byteOffsets.resize(length + 1);
    mapped.byteOffsets[length] = utf8.size();
    return mapped;
}

MappedUtf8 mappedUtf8FromUtf16(std::u16string_view units) {
    MappedUtf8 mapped;
    mapped.bytes.reserve(units.size());
    mapped.byteOffsets.resize(units.size() + 1);
    forEachCodePoint(units, [&](std::size_t index, std::size_t unitCount, char32_t codePoint) {
        std::fill_n(mapped.byteOffsets.begin() + static_cast<std::ptrdiff_t>(index), unitCount,
                    mapped.bytes.size());
        appendCodePoint(mapped.bytes, codePoint);
    });
    mapped.byteOffsets[units.size()] = mapped.bytes.size();
    return mapped;
}

std::size_t MappedUtf8::utf16Index(std::size_t byteOffset) const {
    // The last index whose start is at or before the byte; for a pair, its first half.
    auto after = std::upper_bound(byteOffsets.begin(), byteOffsets.end(), byteOffset);
    std::size_t index = static_cast<std::size_t>(after - byteOffsets.begin()) - 1;
    while (index > 0 && byteOffsets[index - 1] == byteOffsets[index])
        --index;
    return index;
}

} // namespace foundation
