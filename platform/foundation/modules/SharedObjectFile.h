#pragma once

#include <expected>
#include <filesystem>
#include <string>

namespace foundation {

// Whether `path` can be handed to the dynamic loader without risk to the
// process: a regular file holding an ELF shared object of this machine's class
// and byte order whose header, program-header table and loadable segments all
// lie within the file. The loader maps segments as they are declared and
// touching a page past the end of a truncated file raises SIGBUS inside
// dlopen, so a short file is refused here instead. The reason says what is
// wrong.
std::expected<void, std::string> checkSharedObjectFile(const std::filesystem::path& path);

} // namespace foundation
