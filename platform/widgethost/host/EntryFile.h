#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/formats/Json.h"

#include <cstddef>
#include <expected>
#include <string>
#include <string_view>

namespace widgethost {

// The entry a `render` request names, read the way settings are: only a
// regular file of bounded size (never a device, a FIFO or a link, which could
// block the host or feed it without end), and its nesting bounded before it is
// parsed, since copying and printing a value recurse once per level. `serve`
// goes on after any request, so one entry file cannot take the host down.
inline constexpr std::size_t maximumEntryFileSize = 1024 * 1024;
// An entry nests four levels deep; this leaves room and keeps every
// recursive walk of the value shallow.
inline constexpr std::size_t maximumEntryDepth = 64;

// The JSON value of an entry file's bytes; the error says what is wrong, to
// follow the file's name.
PLATFORM_API std::expected<foundation::JsonValue, std::string> parseEntry(std::string_view bytes);

// Reads and parses the entry file at `path`; the error names the file.
PLATFORM_API std::expected<foundation::JsonValue, std::string> readEntryFile(const std::string& path);

} // namespace widgethost
