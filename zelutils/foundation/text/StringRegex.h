#pragma once

#include "zelutils/Export.h"

#include <string>
#include <vector>

namespace zel {

// These operations run in the library's ICU engine (libzelutils_engine_icu.so,
// beside the library). Without it (the process logs why, once): match answers
// no matches and removeNonAlphanumericCharacters an empty text.

// Every match of the ICU regular expression `pattern` in text order, each as
// the whole match followed by its capture groups; a group that took no part
// in the match gives the empty text. An invalid pattern gives no matches.
//
//     match("ab", "(a)|(b)") == {{"a", "a", ""}, {"b", "", "b"}}
ZEL_API std::vector<std::vector<std::string>> match(const std::string& text, const std::string& pattern);

// The text without the runs matched by "[^A-Za-z0-9]+ ": a run of characters
// other than ASCII letters and digits goes only together with the space that
// ends it, so "Hello, World!" becomes "HelloWorld!".
ZEL_API std::string removeNonAlphanumericCharacters(const std::string& text);

} // namespace zel
