#include "platform/foundation/text/Utf8.h"

#include <optional>

namespace foundation {

namespace {

bool isSurrogate(char32_t codePoint) {
    return codePoint >= 0xD800 && codePoint <= 0xDFFF;
}

// The bytes a sequence with `lead` has in all, and the range its second byte
// must fall in (Unicode table 3-7): the narrower ranges after E0, ED, F0 and
// F4 keep out overlong forms, surrogates and what lies above U+10FFFF.
struct Sequence {
    std::size_t length;
    unsigned char secondFrom = 0x80;
    unsigned char secondTo = 0xBF;
};

Sequence sequenceStartedBy(unsigned char lead) {
    if (lead < 0x80)
        return {1};
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2};
    if (lead == 0xE0)
        return {3, 0xA0};
    if (lead == 0xED)
        return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return {3};
    if (lead == 0xF0)
        return {4, 0x90};
    if (lead == 0xF4)
        return {4, 0x80, 0x8F};
    if (lead >= 0xF1 && lead <= 0xF3)
        return {4};
    return {0};
}

// The code point at `offset`, or none for an ill-formed sequence; either
// way `offset` moves past what was read, the maximal ill-formed part included.
std::optional<char32_t> decodeWellFormed(std::string_view text, std::size_t& offset) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(offset++);
    const Sequence sequence = sequenceStartedBy(lead);
    if (sequence.length <= 1)
        return sequence.length == 1 ? std::optional<char32_t>(lead) : std::nullopt;
    char32_t codePoint = lead & (0x7F >> sequence.length);
    for (std::size_t continuation = 1; continuation < sequence.length; ++continuation) {
        const unsigned char from = continuation == 1 ? sequence.secondFrom : 0x80;
        const unsigned char to = continuation == 1 ? sequence.secondTo : 0xBF;
        if (offset >= text.size() || byte(offset) < from || byte(offset) > to)
            return std::nullopt;
        codePoint = (codePoint << 6) | (byte(offset++) & 0x3F);
    }
    return codePoint;
}

} // namespace

char32_t decodeUtf8(std::string_view text, std::size_t& offset) {
    return decodeWellFormed(text, offset).value_or(replacementCharacter);
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        if (!decodeWellFormed(text, offset))
            return false;
    }
    return true;
}

void appendUtf8(std::string& text, char32_t codePoint) {
    if (codePoint > 0x10FFFF || isSurrogate(codePoint))
        codePoint = replacementCharacter;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (codePoint >> 18));
        text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace foundation
