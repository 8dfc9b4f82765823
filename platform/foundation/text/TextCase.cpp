#include "platform/foundation/text/TextCase.h"

#include "platform/foundation/GLibHandles.h"
#include "platform/foundation/text/Utf8.h"

namespace foundation {

namespace {

// Spaces (any space separator), tabs and line terminators.
bool separatesWords(gunichar character) {
    switch (character) {
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return g_unichar_type(character) == G_UNICODE_SPACE_SEPARATOR;
    }
}

// GLib's text functions stop at a NUL byte, which valid UTF-8 may hold: the
// text goes through them a piece between NULs at a time.
void appendLowercased(std::string& result, std::string_view text) {
    while (!text.empty()) {
        const auto piece = text.substr(0, text.find('\0'));
        if (!piece.empty())
            result += GLibText(g_utf8_strdown(piece.data(), static_cast<gssize>(piece.size()))).get();
        text.remove_prefix(piece.size());
        if (!text.empty()) {
            result += '\0';
            text.remove_prefix(1);
        }
    }
}

// The simple title-case mapping where Unicode has one; otherwise the full
// upper-case one, which may take several characters ("ß" → "SS"), with all but
// the first of them lowered again, as a full title-case mapping has them.
void appendTitlecased(std::string& result, gunichar character) {
    const gunichar title = g_unichar_totitle(character);
    gchar encoded[6];
    // A NUL has no case, and GLib would read it as the end of the text.
    if (title != character || character == 0) {
        result.append(encoded, static_cast<std::size_t>(g_unichar_to_utf8(title, encoded)));
        return;
    }
    const auto length = static_cast<gssize>(g_unichar_to_utf8(character, encoded));
    const GLibText upper(g_utf8_strup(encoded, length));
    const char* rest = g_utf8_next_char(upper.get());
    result.append(upper.get(), static_cast<std::size_t>(rest - upper.get()));
    appendLowercased(result, rest);
}

} // namespace

std::string capitalized(std::string_view text) {
    if (!isValidUtf8(text))
        return std::string(text);
    std::string result;
    result.reserve(text.size());
    const char* position = text.data();
    const char* const end = text.data() + text.size();
    bool atWordStart = true;
    while (position < end) {
        const gunichar character = g_utf8_get_char(position);
        const char* const next = g_utf8_next_char(position);
        if (separatesWords(character)) {
            result.append(position, next);
            atWordStart = true;
            position = next;
            continue;
        }
        if (atWordStart) {
            appendTitlecased(result, character);
            atWordStart = false;
            position = next;
            continue;
        }
        const char* wordEnd = next;
        while (wordEnd < end && !separatesWords(g_utf8_get_char(wordEnd)))
            wordEnd = g_utf8_next_char(wordEnd);
        appendLowercased(result, std::string_view(position, static_cast<std::size_t>(wordEnd - position)));
        position = wordEnd;
    }
    return result;
}

} // namespace foundation
