#pragma once

#include "platform/foundation/Export.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace foundation {

// One argument of formatString(): an integer, a real or a text.
using FormatArgument = std::variant<std::int64_t, double, std::string>;

// printf-style formatting of localised texts: %d %i %u %ld %lld %lu %llu (an
// integer), %f and %.Nf (a real), %@ (a text), %% and positional forms such as
// %1$@ or %2$lld. A specifier whose argument is missing or of another kind is
// left in the text as written, never read from nowhere.
PLATFORM_API std::string formatString(std::string_view format, const std::vector<FormatArgument>& arguments);

} // namespace foundation
