/*
 * Splits a descriptor's bytes into lines. next looks for a newline in the buffer and calls fill
 * for another chunk when there is none. Bytes after a returned line stay buffered for the next
 * call.
 */
#include "platform/widgethost/host/LineReader.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace widgethost {

LineReader::LineReader(int descriptor, std::size_t maximumLength)
    : m_descriptor(descriptor)
    , m_maximumLength(maximumLength) {}

std::expected<bool, std::string> LineReader::fill() {
    char chunk[16 * 1024];
    while (true) {
        const ssize_t count = ::read(m_descriptor, chunk, sizeof chunk);
        if (count > 0) {
            m_buffer.append(chunk, static_cast<std::size_t>(count));
            return true;
        }
        if (count == 0)
            return false;
        if (errno != EINTR)
            return std::unexpected(std::string("cannot read the input: ") + std::strerror(errno));
    }
}

std::expected<std::optional<LineReader::Line>, std::string> LineReader::next() {
    bool skipping = false;
    // Marks where the last scan stopped, so bytes already searched are not scanned again after
    // each fill.
    std::size_t searched = 0;
    while (true) {
        if (const auto newline = m_buffer.find('\n', searched); newline != std::string::npos) {
            Line line;
            // A newline past the maximum means the line is too long even though it is whole in the
            // buffer; skipping means its start was already discarded.
            if (skipping || newline > m_maximumLength)
                line.overlong = true;
            else
                line.text = m_buffer.substr(0, newline);
            m_buffer.erase(0, newline + 1);
            return line;
        }
        if (m_buffer.size() > m_maximumLength) {
            // Only the newline that ends this line matters from here on.
            skipping = true;
            m_buffer.clear();
        }
        searched = m_buffer.size();
        if (m_ended) {
            // At the end of input an unfinished line still counts as the last line; only an empty
            // buffer with nothing skipped means no more lines.
            if (!skipping && m_buffer.empty())
                return std::nullopt;
            Line last;
            if (skipping)
                last.overlong = true;
            else
                last.text = std::move(m_buffer);
            m_buffer.clear();
            return last;
        }
        auto more = fill();
        if (!more)
            return std::unexpected(more.error());
        m_ended = !*more;
    }
}

} // namespace widgethost
