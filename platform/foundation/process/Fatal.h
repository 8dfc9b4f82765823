#pragma once

#include "platform/foundation/Export.h"

#include <string_view>

namespace foundation {

// Stops the process for a programming error: "Fatal error: <message>" and the
// source unit on stderr (without a message: "Fatal error: file <unit>"), then abort().
[[noreturn]] PLATFORM_API void fatalError(std::string_view sourceUnit, std::string_view message);

} // namespace foundation
