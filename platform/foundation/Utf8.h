#pragma once

#include "platform/foundation/Export.h"

#include <string_view>

namespace foundation {

// Whether `text` is well-formed UTF-8: no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
PLATFORM_API bool isValidUtf8(std::string_view text);

} // namespace foundation
