#pragma once

#include "platform/foundation/Export.h"

#include <map>
#include <optional>
#include <string>

namespace foundation {

// The process environment as a name-value list, read at the call.
PLATFORM_API std::map<std::string, std::string> processEnvironment();

// One variable, or none when it is not set (an empty value is a value).
PLATFORM_API std::optional<std::string> environmentValue(const std::string& name);

} // namespace foundation
