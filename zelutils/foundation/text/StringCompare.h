#pragma once

#include "zelutils/Export.h"
#include "zelutils/foundation/text/CompareOptions.h"

#include <string>

namespace zel {

// These operations run in the library's ICU engine (libzelutils_engine_icu.so,
// beside the library). Without it (the process logs why, once): compare and
// versionCompare order the texts by their bytes.

// Orders two whole texts under `options` (literal, caseInsensitive,
// diacriticInsensitive, numeric; the search options are ignored). Without
// options canonically equivalent texts are the same.
ZEL_API ComparisonResult compare(const std::string& text, const std::string& other,
                                 CompareOptions options = CompareOptions::none);

// Dotted versions: the shorter one is padded with ".0" components, then both
// compare numerically, so "1.2" == "1.2.0", "1.9" < "1.10" and "2" < "10".
ZEL_API ComparisonResult versionCompare(const std::string& text, const std::string& other);

} // namespace zel
