#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/files/FileSystem.h"
#include "platform/foundation/formats/PropertyValue.h"

#include <expected>
#include <filesystem>
#include <optional>

namespace foundation {

// Property lists in XML or binary form (libplist). Reading detects the form.
namespace PropertyList {

// How a property list is written.
enum class Format { xml, binary };

// Settings, configuration and tables are far smaller; a file beyond this is
// refused unread.
inline constexpr std::size_t maximumFileSize = 4 * 1024 * 1024;
// Arrays and dictionaries nested deeper than this, or (counting every
// reference of a binary list) more values than this, are refused before the
// parser sees them.
inline constexpr std::size_t maximumDepth = 256;
// The most values a list may hold (see maximumDepth).
inline constexpr std::size_t maximumValues = 1 << 16;

// None also for a text (value or key) that is not UTF-8 or holds a NUL.
PLATFORM_API std::optional<PropertyValue> parse(const Data& bytes);
// Reads only a regular file of at most maximumFileSize (see readRegularFile).
PLATFORM_API std::optional<PropertyValue> readFile(const std::filesystem::path& path);
// The top-level dictionary of a file: `missing` when there is no file,
// `refused` when it cannot be read, is malformed or holds something else.
PLATFORM_API std::expected<PropertyDictionary, FileReadError>
loadDictionary(const std::filesystem::path& path);
// The same, none for either failure.
PLATFORM_API std::optional<PropertyDictionary> readDictionary(const std::filesystem::path& path);

// The value as a property list of `format`.
PLATFORM_API Data serialize(const PropertyValue& value, Format format);
// Writes through a temporary file renamed into place, so a reader sees the old
// or the new file, never half of one. The file gets `mode`. False, and the
// file untouched, for a value that would not read back (a text that is not
// UTF-8 or holds a NUL).
PLATFORM_API bool writeFileAtomically(const std::filesystem::path& path, const PropertyValue& value,
                                      Format format,
                                      std::filesystem::perms mode = std::filesystem::perms::owner_read |
                                                                    std::filesystem::perms::owner_write);

} // namespace PropertyList
} // namespace foundation
