#pragma once

#include "zelutils/Export.h"
#include "zelutils/foundation/text/CompareOptions.h"
#include "zelutils/foundation/text/TextRange.h"

#include <optional>
#include <string>
#include <vector>

namespace zel {

// These operations run in the library's ICU engine (libzelutils_engine_icu.so,
// beside the library). Without it (the process logs why, once): searches find
// nothing: no position, no range, an empty list.

// Where `search` first occurs in `text` under `options` (the last occurrence
// with CompareOptions::backwards); none when it does not occur or is empty.
ZEL_API std::optional<Position> indexOf(const std::string& text, const std::string& search,
                                        CompareOptions options = CompareOptions::none);

// Where the last occurrence of `search` begins (case-sensitive).
ZEL_API std::optional<Position> lastIndexOf(const std::string& text, const std::string& search);

// The first occurrence of `search` within `within` (the whole text when
// absent); the bounds of `within` are positions of `text`.
ZEL_API std::optional<PositionRange> range(const std::string& text, const std::string& search,
                                           CompareOptions options = CompareOptions::none,
                                           std::optional<PositionRange> within = std::nullopt,
                                           const std::optional<std::string>& locale = std::nullopt);

// The non-overlapping occurrences of `search`, left to right: "aa" occurs
// twice in "aaaa". A regular expression's empty matches are not occurrences;
// the search goes on one character further, so it always ends.
ZEL_API std::vector<PositionRange> ranges(const std::string& text, const std::string& search,
                                          CompareOptions options = CompareOptions::none,
                                          const std::optional<std::string>& locale = std::nullopt);

// The occurrences that `ranges` finds, in UTF-16 code units, converted in one
// pass over the text.
ZEL_API std::vector<Utf16Range> utf16Ranges(const std::string& text, const std::string& search,
                                            CompareOptions options = CompareOptions::none,
                                            const std::optional<std::string>& locale = std::nullopt);

// `range` in UTF-16 code units; none when a bound falls inside a character's
// encoding or past the end.
ZEL_API std::optional<Utf16Range> nsRange(const std::string& text, PositionRange range);

} // namespace zel
