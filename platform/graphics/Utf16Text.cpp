/*
 * Converts text between UTF-16 and UTF-8, turning malformed input into U+FFFD. fromUtf8 decodes
 * code points from the bytes and writes each as one unit or as a surrogate pair. toUtf8 and
 * toUtf8Bytes walk the units as code points and append their UTF-8 form. toUtf8 also records where
 * each unit's bytes start, so utf16Index can map a byte offset back by binary search.
 */
#include "platform/graphics/Utf16Text.h"

#include "platform/foundation/text/Utf8.h"

#include <algorithm>

namespace graphics::Utf16Text {

namespace {

constexpr char32_t replacement = 0xFFFD;

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        // U+1F600 gives 0xF600 after the subtraction, so the high half is 0xD800 + 0x3D = 0xD83D
        // and the low half is 0xDC00 + 0x200 = 0xDE00.
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

// Decodes one code point at `i` and advances past it; malformed bytes give U+FFFD
// and advance by one.
char32_t decodeUtf8(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(s[at]); };
    unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // The lead byte says how many continuation bytes follow: F0 to F4 three, E0 to EF two, C2 to
    // DF one. 80 to C1 and F5 to FF are invalid leads.
    int extra = lead >= 0xF0 ? (lead <= 0xF4 ? 3 : -1) : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    // A sequence that would run past the end is malformed as well.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return replacement;
    }
    // The lead keeps its low payload bits: 5 for two bytes, 4 for three and 3 for four.
    char32_t c = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = byte(i + k);
        // On a bad continuation only the lead is skipped, so the next byte is decoded again as a
        // start of its own.
        if ((next & 0xC0) != 0x80) {
            ++i;
            return replacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Overlong forms, values past U+10FFFF and encoded surrogates are rejected; E0 80 80 decodes
    // to 0, below the three-byte minimum of 0x800.
    if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return replacement;
    }
    i += extra + 1;
    return c;
}

// Calls `visit(index, units, codePoint)` for each code point of `text`, in
// order; a lone surrogate is U+FFFD.
template <typename Visit> void forEachCodePoint(std::u16string_view text, Visit visit) {
    for (std::size_t i = 0; i < text.size();) {
        const char16_t unit = text[i];
        // A high surrogate followed by a low one makes one code point; any other surrogate stands
        // alone and becomes U+FFFD.
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            visit(i, 2, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            i += 2;
        } else {
            visit(i, 1, isHighSurrogate(unit) || isLowSurrogate(unit) ? replacement : char32_t(unit));
            ++i;
        }
    }
}

} // namespace

std::u16string fromUtf8(std::string_view utf8) {
    std::u16string out;
    // One unit per byte is always enough, since each sequence of n bytes yields at most n units.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        appendUtf16(out, decodeUtf8(utf8, i));
    return out;
}

std::string toUtf8Bytes(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    forEachCodePoint(text, [&](std::size_t, std::size_t, char32_t c) { foundation::appendUtf8(bytes, c); });
    return bytes;
}

Utf8Text toUtf8(std::u16string_view text) {
    Utf8Text result;
    result.bytes.reserve(text.size());
    // One offset per unit plus one for the end, so the end index of a range maps too.
    result.byteOffsets.resize(text.size() + 1);
    forEachCodePoint(text, [&](std::size_t index, std::size_t units, char32_t c) {
        // Both halves of a pair map to the start of the pair.
        for (std::size_t unit = 0; unit < units; ++unit)
            result.byteOffsets[index + unit] = result.bytes.size();
        foundation::appendUtf8(result.bytes, c);
    });
    result.byteOffsets[text.size()] = result.bytes.size();
    return result;
}

std::size_t Utf8Text::utf16Index(std::size_t byteOffset) const {
    // The last index whose start is at or before the byte; for a pair, its first half.
    auto after = std::upper_bound(byteOffsets.begin(), byteOffsets.end(), byteOffset);
    std::size_t index = static_cast<std::size_t>(after - byteOffsets.begin()) - 1;
    // Walks back over equal offsets, so a byte inside a pair maps to the pair's high half. For
    // U+1F600 the offsets are 0, 0, 4, and byte 2 lands on index 1 and then steps back to 0.
    while (index > 0 && byteOffsets[index - 1] == byteOffsets[index])
        --index;
    return index;
}

} // namespace graphics::Utf16Text
