/*
 * Turns case texts into names that GoogleTest accepts, one character at a time. ASCII letters and
 * digits are copied, and other printable ASCII becomes '_'. Control bytes and decoded UTF-8
 * sequences become their code point, and bytes that start no valid sequence become their hex
 * value. `readableName` joins the rendering of each part.
 */
#include "testing/CaseNames.h"

#include <fmt/format.h>

namespace testing_support {
namespace {

bool isAsciiAlphanumeric(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of the UTF-8 sequence that starts with `lead`, or 0 when no
// sequence starts with it.
std::size_t sequenceLength(unsigned char lead) {
    // Leads 0xC0, 0xC1 and above 0xF4 give 0, so those bytes get the byte form.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

void appendReadable(std::string& name, std::string_view text) {
    if (text.empty()) {
        name += "empty";
        return;
    }
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (isAsciiAlphanumeric(lead))
                name += static_cast<char>(lead);
            else if (lead < 0x20 || lead == 0x7F)
                name += fmt::format("U{:04X}", lead); // a tab and a line feed read differently
            else
                name += '_';
            ++i;
            continue;
        }
        const std::size_t length = sequenceLength(lead);
        // The sequence must fit in the text; one cut short at the end falls back to the byte form.
        bool valid = length != 0 && i + length <= text.size();
        // 0x7F >> length keeps the lead's payload bits: 5 for two bytes, 4 for three, 3 for four.
        // For C3 A9, 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9, giving U00E9.
        char32_t codePoint = valid ? lead & (0x7F >> length) : 0;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (valid) {
            name += fmt::format("U{:04X}", static_cast<std::uint32_t>(codePoint));
            i += length;
        } else {
            name += fmt::format("X{:02X}", lead);
            ++i;
        }
    }
}

} // namespace

std::string readableName(std::initializer_list<std::string_view> parts) {
    std::string name;
    for (std::string_view part : parts) {
        // Each part adds at least one character, "empty" for an empty one, so the separator goes
        // between every pair of parts.
        if (!name.empty())
            name += "__";
        appendReadable(name, part);
    }
    return name;
}

} // namespace testing_support
