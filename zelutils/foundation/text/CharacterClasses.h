#pragma once

#include "zelutils/Export.h"

#include <string>

namespace zel {

// These operations run in the library's ICU engine (libzelutils_engine_icu.so,
// beside the library). Without it (the process logs why, once): every test here
// answers false.

// True when any character is white space or a line break (Unicode White_Space:
// space separators, tab, line and paragraph breaks).
ZEL_API bool containsWhiteSpace(const std::string& text);

// The class tests below are false for the empty text.

// Only letters, marks and digits of any script ("Café1").
ZEL_API bool isAlphanumeric(const std::string& text);
// With `ignoreDiacritics` only ASCII letters and digits, else as above.
ZEL_API bool isAlphanumeric(const std::string& text, bool ignoreDiacritics);
// Only ASCII letters.
ZEL_API bool hasOnlyAlphabetic(const std::string& text);

// True when the whole text matches ".*[^A-Za-z0-9].*": it holds a character
// other than an ASCII letter or digit. As "." stops at line breaks, a text
// whose lines cannot all be spanned that way does not match.
ZEL_API bool containsSpecialCharacter(const std::string& text);

} // namespace zel
