#pragma once

#include "platform/foundation/Export.h"

#include <filesystem>
#include <optional>

namespace foundation {

// An exclusive advisory lock (flock) on a file beside the one it guards, held
// for the life of the object. Processes that take it before a read-modify-
// write of the guarded file cannot lose each other's changes; the lock file
// itself is never replaced, so every holder locks the same file.
class PLATFORM_API FileLock {
public:
    // Blocks until the lock is held; none when the lock file cannot be opened.
    static std::optional<FileLock> acquire(const std::filesystem::path& lockFile,
                                           std::filesystem::perms mode);

    // Takes over the lock; `other` holds none.
    FileLock(FileLock&& other) noexcept;
    // Releases the lock held, then takes over `other`'s.
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

private:
    explicit FileLock(int fd)
        : m_fd(fd) {}
    int m_fd = -1;
};

} // namespace foundation
