#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace unicode_test_files {

// The data lines of one of Unicode's own test files, as Debian's unicode-data
// package installs them (plain or compressed with bzip2), without comments or
// blank lines; an error that names the file when it cannot be read.
std::expected<std::vector<std::string>, std::string> dataLines(const std::string& name);

// "0065 0301" as UTF-8.
std::string utf8FromHex(std::string_view codePoints);

// The fields of a line cut at `separator`, each without surrounding spaces.
std::vector<std::string> fields(std::string_view line, char separator);

} // namespace unicode_test_files
