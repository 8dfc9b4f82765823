#pragma once

#include "zelutils/foundation/text/CompareOptions.h"

#include <string>

namespace zel::detail {

// Two dotted versions compared as their numeric comparison keys (decomposed,
// digit runs by value, the shorter one padded with ".0" components), whatever
// bytes they hold. versionCompare asks it only what asciiVersionOrder
// (AsciiVersionOrder.h) leaves undecided; it is the reference that one must
// equal.
ComparisonResult versionOrderOfKeys(const std::string& text, const std::string& other);

} // namespace zel::detail
