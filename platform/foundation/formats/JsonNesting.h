#pragma once

#include "platform/foundation/Export.h"

#include <cstddef>
#include <string_view>

namespace foundation::Json {

// Whether `text` opens more arrays and objects inside each other than
// `limit`, brackets inside strings not counted. The parser keeps its own
// stack, but copying, comparing and printing a value recurse once per level:
// text from outside is checked before it is parsed.
PLATFORM_API bool nestsDeeperThan(std::string_view text, std::size_t limit);

} // namespace foundation::Json
