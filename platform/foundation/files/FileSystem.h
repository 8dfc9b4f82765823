#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/formats/PropertyValue.h"

#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>

namespace foundation {

// Why a file could not be read.
enum class FileReadError {
    missing, // nothing at the path
    refused, // something that is not a regular file of at most the size asked for, or an I/O error
};

// Larger than any settings, configuration, table or certificate file.
inline constexpr std::size_t defaultMaximumFileSize = 16 * 1024 * 1024;

// The whole content of a regular file of at most `maximumSize` bytes. A
// symbolic link as the last component is not followed, a FIFO or device is
// not waited on, and a file that grows past the limit while read is refused:
// whoever can plant a file cannot make the reader block, follow them
// elsewhere or take all its memory.
PLATFORM_API std::expected<Data, FileReadError>
readRegularFile(const std::filesystem::path& path, std::size_t maximumSize = defaultMaximumFileSize);

// The same, none for either failure.
PLATFORM_API std::optional<Data> readFileBytes(const std::filesystem::path& path,
                                               std::size_t maximumSize = defaultMaximumFileSize);

// Writes `bytes` to a temporary file beside `path` with `mode`, flushes it,
// renames it over `path` and flushes the directory: readers see the old or
// the new content, never a mix, and once it returns true the new file
// survives a crash of the system. A symbolic link at `path` is replaced, not
// followed. On failure errno says why.
PLATFORM_API bool writeFileAtomically(const std::filesystem::path& path, const Data& bytes,
                                      std::filesystem::perms mode);

// Creates `path` and any missing parents with `mode`; true when it exists as a
// directory afterwards.
PLATFORM_API bool createDirectories(const std::filesystem::path& path, std::filesystem::perms mode);

} // namespace foundation
