#pragma once

#include "platform/foundation/Export.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace foundation {

// U+FFFD, what a decoder puts in the place of what is not a character.
inline constexpr char32_t replacementCharacter = 0xFFFD;

// Whether `text` is well-formed UTF-8: no stray or missing continuation
// bytes, no overlong forms, no surrogates, nothing above U+10FFFF.
PLATFORM_API bool isValidUtf8(std::string_view text);

// Appends `codePoint` encoded as UTF-8; a surrogate or anything above
// U+10FFFF, which UTF-8 cannot carry, becomes U+FFFD.
PLATFORM_API void appendUtf8(std::string& text, char32_t codePoint);

// The code point that starts at byte `offset` of `text`, moving `offset`
// past it. An ill-formed sequence gives one U+FFFD for each maximal part of
// it that could begin a well-formed one (Unicode's recommended practice, as
// ICU and browsers decode), so every code point still begins at a byte of
// the original. `offset` must be inside the text.
PLATFORM_API char32_t decodeUtf8(std::string_view text, std::size_t& offset);

} // namespace foundation
