#pragma once

#include "zelutils/Export.h"

#include <string>

namespace zel::UIDevice {

// This device's marketing name, worked out from `uname` once per process
// (concurrent first reads compute it once) and kept.
ZEL_API const std::string& modelName();

// A short vibration through the system sound for vibration; returns at once.
ZEL_API void vibrate();

} // namespace zel::UIDevice
