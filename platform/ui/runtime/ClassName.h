#pragma once

#include "platform/foundation/Export.h"

#include <string>
#include <typeinfo>

namespace ui {

// The simple name of a class: demangled, without namespaces or template
// arguments ("zel::ZelWebViewController" gives "ZelWebViewController").
PLATFORM_API std::string simpleClassName(const std::type_info& type);

} // namespace ui
