#pragma once

#include "platform/foundation/formats/PropertyValue.h"

#include <cstddef>

namespace foundation::PropertyList {

// Whether the property list in `bytes` (XML or binary) nests its arrays and
// dictionaries at most `maximumDepth` deep and, with every reference of a
// binary list followed, holds at most `maximumNodes` values. libplist
// recurses once per level and copies an object for every reference to it, so
// a few bytes could otherwise overflow the stack or fill memory. A binary
// list whose dictionary key holds a NUL character fails too: libplist aborts
// the process on one. Input that cannot be scanned fails the check.
bool nestingWithinLimits(const Data& bytes, std::size_t maximumDepth, std::size_t maximumNodes);

} // namespace foundation::PropertyList
