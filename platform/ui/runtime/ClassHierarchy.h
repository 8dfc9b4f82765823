#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace ui {

// The class itself, then its base classes, nearest first (breadth first, in
// declaration order). Read from the compiler's run-time type information, so
// every subclass, also one written by a library user, takes part in look-ups
// by selector without declaring anything.
std::vector<std::type_index> classAncestry(const std::type_info& type);

} // namespace ui
