#pragma once

#include "platform/foundation/Export.h"

#include <cstddef>
#include <expected>
#include <optional>
#include <string>

namespace widgethost {

// Reads newline-ended lines from a file descriptor with a bound on their
// length, so a peer that never sends a newline cannot make the reader hold
// more than the bound. A longer line is skipped up to its newline and
// reported as over-long; a last line without a newline still counts.
//
//     LineReader reader(STDIN_FILENO, 64 * 1024);
//     while (auto line = reader.next()) {
//         if (!*line) break;                       // end of input
//         if ((*line)->overlong) ...; else use((*line)->text);
//     }
//     // an error: reading failed
class PLATFORM_API LineReader {
public:
    // One line read.
    struct Line {
        // Without the newline; empty for an over-long line.
        std::string text;
        // The line was longer than the maximum; its text is dropped.
        bool overlong = false;
    };

    // Reads lines of at most `maximumLength` bytes from `descriptor`.
    LineReader(int descriptor, std::size_t maximumLength);

    // The next line, none at the end of input, or why reading failed.
    std::expected<std::optional<Line>, std::string> next();

private:
    // Reads more into the buffer; false at the end of input.
    std::expected<bool, std::string> fill();

    int m_descriptor;
    std::size_t m_maximumLength;
    std::string m_buffer;
    bool m_ended = false;
};

} // namespace widgethost
