#pragma once

#include "zelutils/Export.h"

#include <string>

namespace zel {

// These operations run in the library's ICU engine (libzelutils_engine_icu.so,
// beside the library). Without it (the process logs why, once): both
// identifiers are empty texts.

// The user's locale for formats, read from the POSIX variables (LC_ALL,
// LC_TIME, LANG) at the call, as an ICU identifier ("de_AT"); "en_US_POSIX"
// for the C locale or none.
ZEL_API std::string currentLocaleIdentifier();

// The current locale's language alone, without region, script or variant:
// "de" for "de_AT"; "en" when the current locale names no language.
ZEL_API std::string languageOnlyLocaleIdentifier();

} // namespace zel
