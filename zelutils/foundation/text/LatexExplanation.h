#pragma once

#include "zelutils/Export.h"

#include <string>

namespace zel {

// These operations run in the library's ICU engine (libzelutils_engine_icu.so,
// beside the library). Without it (the process logs why, once): the explanation
// is an empty text.

// Breaks a long explanation into LaTeX lines of about `charCount` characters:
// the text is cut into pieces of `charCount` characters, the last space of
// every full piece becomes a line break "\\", and every other space becomes
// "\text ". With n = 10, "one two three four" gives
// "one\text two\\three\text four". A `charCount` of 0 or less leaves the text
// in one piece, so only its spaces are replaced.
ZEL_API std::string multiLinedLatexExplanation(const std::string& text, int charCount);

} // namespace zel
