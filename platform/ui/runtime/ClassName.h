#pragma once

#include "platform/foundation/Export.h"

#include <string>
#include <typeinfo>

namespace ui {

// The simple name of a class: demangled, without the namespaces around it
// ("zel::ZelWebViewController" gives "ZelWebViewController"). A class of a
// template keeps its template arguments, and a class nested in a template
// keeps that template as its scope ("Outer<int>::Inner"), so that two classes
// never share a name because a template stood around them.
PLATFORM_API std::string simpleClassName(const std::type_info& type);

} // namespace ui
