#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/formats/PropertyValue.h"

#include <map>
#include <optional>
#include <string>

namespace foundation {

// Reads a ".strings" table: `"key" = "value";` pairs with C-style comments
// and escapes, in UTF-8 or UTF-16 with a byte-order mark; XML and binary
// property-list dictionaries of texts are accepted too. None when the bytes
// are not a table.
PLATFORM_API std::optional<std::map<std::string, std::string>> parseStringsTable(const Data& bytes);

} // namespace foundation
