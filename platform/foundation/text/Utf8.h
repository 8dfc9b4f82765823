#pragma once

#include "platform/foundation/Export.h"

#include <string>
#include <string_view>

namespace foundation {

// Whether `text` is well-formed UTF-8: no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
PLATFORM_API bool isValidUtf8(std::string_view text);

// Appends `codePoint` encoded as UTF-8; a surrogate or anything above
// U+10FFFF, which UTF-8 cannot carry, becomes U+FFFD.
PLATFORM_API void appendUtf8(std::string& text, char32_t codePoint);

// UTF-16 code units as UTF-8: surrogate pairs join into one character, a
// surrogate without its partner becomes U+FFFD.
PLATFORM_API std::string utf8FromUtf16(std::u16string_view units);

} // namespace foundation
