#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/PropertyValue.h"

#include <filesystem>
#include <optional>

namespace foundation {

// The whole file, or none when it cannot be read.
PLATFORM_API std::optional<Data> readFileBytes(const std::filesystem::path& path);

// Writes `bytes` to a temporary file beside `path` with `mode`, flushes it and
// renames it over `path`: readers see the old or the new content, never a mix.
PLATFORM_API bool writeFileAtomically(const std::filesystem::path& path, const Data& bytes,
                                      std::filesystem::perms mode);

// Creates `path` and any missing parents with `mode`; true when it exists as a
// directory afterwards.
PLATFORM_API bool createDirectories(const std::filesystem::path& path, std::filesystem::perms mode);

} // namespace foundation
