#pragma once

#include "platform/foundation/Export.h"

#include <string>
#include <string_view>

namespace foundation {

// Writes one line to standard output and flushes it, so lines from a process
// that is ended by its host are not lost.
PLATFORM_API void printLine(std::string_view text);

// The quoted debug form of a text: in double quotes, with \" \\ \n \r \t \0
// escaped and other control characters as \u{XX}.
PLATFORM_API std::string debugQuoted(std::string_view text);

} // namespace foundation
