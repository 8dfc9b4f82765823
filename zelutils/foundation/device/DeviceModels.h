#pragma once

#include "zelutils/Export.h"

#include <string>

namespace zel::UIDevice {

// The marketing name of a hardware identifier ("iPhone12,1" -> "iPhone 11").
// A simulator ("i386", "x86_64") is named after the identifier in
// SIMULATOR_MODEL_IDENTIFIER ("iOS" when unset), prefixed "Simulator ".
// Anything else comes back unchanged.
ZEL_API std::string modelName(const std::string& identifier);

} // namespace zel::UIDevice
