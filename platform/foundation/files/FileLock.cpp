/*
 * Opens or creates the lock file, checks it is a regular file and takes an exclusive flock on it,
 * retrying when a signal interrupts the wait. The descriptor lives in a move-only FileLock whose
 * destructor closes it, which drops the lock.
 */
#include "platform/foundation/files/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace foundation {

std::optional<FileLock> FileLock::acquire(const std::filesystem::path& lockFile,
                                          std::filesystem::perms mode) {
    // O_NOFOLLOW refuses a symbolic link as the last component; O_NONBLOCK only keeps open from
    // waiting on a FIFO, and flock below still blocks.
    const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                        static_cast<mode_t>(mode));
    if (fd < 0)
        return std::nullopt;
    // Wrapping the descriptor here means each early return below closes it.
    FileLock lock(fd);
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    int result;
    do
        result = flock(fd, LOCK_EX);
    while (result != 0 && errno == EINTR);
    if (result != 0)
        return std::nullopt;
    return lock;
}

FileLock::FileLock(FileLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FileLock::~FileLock() {
    if (m_fd >= 0)
        close(m_fd); // releases the lock
}

} // namespace foundation
