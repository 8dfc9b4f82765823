#pragma once

#include "platform/foundation/Export.h"

#include <string>
#include <string_view>

namespace net {

// Header names, host names and media types are ASCII and compare without
// regard to case.
PLATFORM_API bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);
// `text` with A to Z lowered; every other byte kept.
PLATFORM_API std::string asciiLowercase(std::string_view text);
// `text` without the spaces and tabs at either end.
PLATFORM_API std::string_view trimmingWhitespace(std::string_view text);

} // namespace net
