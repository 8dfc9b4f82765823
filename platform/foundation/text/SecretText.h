#pragma once

#include "platform/foundation/Export.h"

#include <string>

namespace foundation {

// Overwrites the characters of a text that held a secret (a credential)
// with zeros, in a way the compiler cannot drop, and empties it: freed
// memory keeps what was written there, and a copy left behind there is one
// more for whoever reads the process's memory.
PLATFORM_API void wipeSecret(std::string& text);

} // namespace foundation
