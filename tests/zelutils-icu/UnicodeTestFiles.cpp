/*
 * Reads Unicode's test data files from /usr/share/unicode and cuts them into the pieces the
 * conformance tests parse. dataLines goes through readFile, which tries the plain file first and
 * falls back to a .bz2 copy through libbzip2. Failures travel as error strings in std::expected
 * rather than as exceptions. utf8FromHex and fields then turn a data line's columns and
 * space-separated hex code points into UTF-8 strings.
 */
#include "UnicodeTestFiles.h"

#include "platform/foundation/Handle.h"

#include <bzlib.h>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace unicode_test_files {
namespace {

const std::filesystem::path folder = "/usr/share/unicode";

std::expected<std::string, std::string> readBzip2(const std::filesystem::path& path) {
    // The handle calls fclose when the function returns, after BZ2_bzReadClose below has finished
    // with the stream.
    const foundation::Handle<FILE, std::fclose> file{std::fopen(path.c_str(), "rb")};
    if (!file)
        return std::unexpected("cannot open " + path.string());
    int status = BZ_OK;
    BZFILE* reader = BZ2_bzReadOpen(&status, file.get(), 0, 0, nullptr, 0);
    std::string content;
    char buffer[1 << 16];
    // The loop stops at the end of the stream or on any error; bytes returned by the call that
    // reports the end are still kept.
    while (status == BZ_OK) {
        const int read = BZ2_bzRead(&status, reader, buffer, sizeof buffer);
        if (status == BZ_OK || status == BZ_STREAM_END)
            content.append(buffer, std::size_t(read));
    }
    int closed = BZ_OK;
    BZ2_bzReadClose(&closed, reader);
    // Only a stream read through to its end counts, so a damaged or cut-short file yields an error
    // rather than partial content.
    if (status != BZ_STREAM_END)
        return std::unexpected("cannot decompress " + path.string());
    return content;
}

std::expected<std::string, std::string> readFile(const std::string& name) {
    const auto plain = folder / name;
    // If both copies exist, the plain file wins.
    if (std::ifstream in(plain); in) {
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }
    const auto compressed = folder / (name + ".bz2");
    if (std::filesystem::exists(compressed))
        return readBzip2(compressed);
    return std::unexpected(plain.string() + " is missing: install the unicode-data package");
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // For example, "  0065 \t" becomes "0065"; a line of only blanks becomes empty.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One to four bytes by range: U+00E9 is below 0x800, so it becomes 0xC0 | 0x03 = 0xC3 and then
// 0x80 | 0x29 = 0xA9.
void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | (codePoint >> 6));
        out += char(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += char(0xE0 | (codePoint >> 12));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    } else {
        out += char(0xF0 | (codePoint >> 18));
        out += char(0x80 | ((codePoint >> 12) & 0x3F));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

std::expected<std::vector<std::string>, std::string> dataLines(const std::string& name) {
    const auto content = readFile(name);
    if (!content)
        return std::unexpected(content.error());
    std::vector<std::string> lines;
    std::istringstream in(*content);
    for (std::string line; std::getline(in, line);) {
        // Everything from '#' on is a comment. When there is no '#', find returns npos and the
        // whole line is kept.
        const auto data = trimmed(std::string_view(line).substr(0, line.find('#')));
        if (!data.empty())
            lines.emplace_back(data);
    }
    return lines;
}

std::string utf8FromHex(std::string_view codePoints) {
    std::string text;
    std::size_t at = 0;
    while (at < codePoints.size()) {
        if (codePoints[at] == ' ') {
            ++at;
            continue;
        }
        std::uint32_t value = 0;
        // Reads hex digits up to the first character that is not one.
        const auto [end, error] =
            std::from_chars(codePoints.data() + at, codePoints.data() + codePoints.size(), value, 16);
        // Input that is neither a space nor hex ends the parse, and the code points decoded so far
        // are returned.
        if (error != std::errc())
            break;
        appendUtf8(text, char32_t(value));
        at = std::size_t(end - codePoints.data());
    }
    return text;
}

// Empty fields are kept: "a;;b" gives "a", "", "b", and a trailing separator adds an empty last
// field.
std::vector<std::string> fields(std::string_view line, char separator) {
    std::vector<std::string> found;
    while (true) {
        const auto end = line.find(separator);
        found.emplace_back(trimmed(line.substr(0, end)));
        if (end == std::string_view::npos)
            return found;
        line.remove_prefix(end + 1);
    }
}

} // namespace unicode_test_files
