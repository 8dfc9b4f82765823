#pragma once

#include "zelutils/Export.h"

#include <string>

namespace zel::Utils {

// A new random (version 4) universally unique identifier in its canonical
// text: 36 characters, upper-case hexadecimal digits in groups of 8-4-4-4-12.
// Nothing is stored: every call gives a new one.
ZEL_API std::string getRandomUUIDForDevice();

} // namespace zel::Utils
