#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/PropertyValue.h"

#include <filesystem>
#include <optional>

namespace foundation {

// Property lists in XML or binary form (libplist). Reading detects the form.
namespace PropertyList {

enum class Format { xml, binary };

PLATFORM_API std::optional<PropertyValue> parse(const Data& bytes);
PLATFORM_API std::optional<PropertyValue> readFile(const std::filesystem::path& path);
// The top-level dictionary of a file, or none when the file is missing,
// unreadable, malformed or holds something else.
PLATFORM_API std::optional<PropertyDictionary> readDictionary(const std::filesystem::path& path);

PLATFORM_API Data serialize(const PropertyValue& value, Format format);
// Writes through a temporary file renamed into place, so a reader sees the old
// or the new file, never half of one. The file gets `mode`.
PLATFORM_API bool writeFileAtomically(const std::filesystem::path& path, const PropertyValue& value,
                                      Format format,
                                      std::filesystem::perms mode = std::filesystem::perms::owner_read |
                                                                    std::filesystem::perms::owner_write);

} // namespace PropertyList
} // namespace foundation
