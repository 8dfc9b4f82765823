#pragma once

#include "zelutils/foundation/icu/CharacterRuns.h"
#include "zelutils/foundation/text/CompareOptions.h"
#include "zelutils/foundation/text/TextRange.h"

#include <optional>
#include <string>
#include <vector>

namespace zel::detail {

// The text operations that walk user-perceived characters, with the way the
// characters are found made explicit. The library's operations take the
// ASCII shortcut; ICU throughout is the reference the shortcut must equal.
std::size_t characterCount(const std::string& text, Segmentation segmentation);
std::string subString(const std::string& text, std::ptrdiff_t from, std::ptrdiff_t to,
                      Segmentation segmentation);
std::string multiLinedLatexExplanation(const std::string& text, int charCount, Segmentation segmentation);
std::optional<PositionRange> range(const std::string& text, const std::string& search, CompareOptions options,
                                   std::optional<PositionRange> within,
                                   const std::optional<std::string>& locale, Segmentation segmentation);
std::vector<PositionRange> ranges(const std::string& text, const std::string& search, CompareOptions options,
                                  const std::optional<std::string>& locale, Segmentation segmentation);
std::vector<Utf16Range> utf16Ranges(const std::string& text, const std::string& search,
                                    CompareOptions options, const std::optional<std::string>& locale,
                                    Segmentation segmentation);

} // namespace zel::detail
