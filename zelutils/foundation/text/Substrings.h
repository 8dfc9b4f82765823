#pragma once

#include "zelutils/Export.h"

#include <cstddef>
#include <string>

namespace zel {

// These operations run in the library's ICU engine (libzelutils_engine_icu.so,
// beside the library). Without it (the process logs why, once): characterCount
// answers 0 and the others an empty text.

namespace String {
// The empty text.
ZEL_API const std::string& emptyString();
} // namespace String

// The number of user-perceived characters (extended grapheme clusters).
ZEL_API std::size_t characterCount(const std::string& text);

// The characters from offset `from` (included) to `to` (excluded), counted in
// user-perceived characters. Offsets outside the text are clamped to it and a
// `to` before `from` gives the empty text.
ZEL_API std::string subString(const std::string& text, std::ptrdiff_t from, std::ptrdiff_t to);

// The first character in its capitalised (title-case) form, the rest as it is.
ZEL_API std::string capitalizingFirstLetter(const std::string& text);

} // namespace zel
