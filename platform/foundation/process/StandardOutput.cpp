/*
 * Writes flushed lines to stdout and builds an escaped, double-quoted form of text for debug
 * output.
 */
#include "platform/foundation/process/StandardOutput.h"

#include <cstdio>
#include <fmt/format.h>

namespace foundation {

void printLine(std::string_view text) {
    // Written by length, so embedded NUL bytes are written too.
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

std::string debugQuoted(std::string_view text) {
    std::string quoted = "\"";
    // Bytes are taken unsigned, so those above 0x7F are copied as they are and UTF-8 sequences
    // stay intact.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        case '\0':
            quoted += "\\0";
            break;
        default:
            if (c < 0x20 || c == 0x7F)
                quoted += fmt::format("\\u{{{:x}}}", c);
            else
                quoted += static_cast<char>(c);
        }
    }
    quoted += '"';
    return quoted;
}

} // namespace foundation
