#pragma once

#include "platform/foundation/Export.h"

#include <string>
#include <string_view>

namespace net {

// Header names, host names and media types are ASCII and compare without
// regard to case.
PLATFORM_API bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);
PLATFORM_API std::string asciiLowercase(std::string_view text);
PLATFORM_API std::string_view trimmingWhitespace(std::string_view text);

} // namespace net
