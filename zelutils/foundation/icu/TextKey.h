#pragma once

#include "zelutils/foundation/text/CompareOptions.h"

#include <optional>
#include <string>
#include <unicode/unistr.h>

namespace zel::detail {

// The form in which two texts are compared under `options`: decomposed (NFD)
// unless literal, case-folded and without combining marks when asked. The
// locale, when given, tailors case mapping (Turkish dotted i).
icu::UnicodeString comparisonKey(const icu::UnicodeString& text, CompareOptions options,
                                 const std::optional<std::string>& locale = std::nullopt);

} // namespace zel::detail
