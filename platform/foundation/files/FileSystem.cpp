/*
 * Reads and writes whole files through POSIX descriptors. Reads refuse anything but a regular file
 * within the size limit. Writes go to a temporary sibling that is flushed, renamed over the
 * target, and followed by a flush of the directory so the rename itself persists. A small
 * non-copyable holder closes each read descriptor on every return path, and createDirectories
 * builds a path parents first.
 */
#include "platform/foundation/files/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace foundation {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

bool syncDirectory(const std::filesystem::path& directory) {
    // An empty directory comes from a path with no parent part, so the current directory is
    // flushed instead.
    FileDescriptor fd(open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && fsync(fd.get()) == 0;
}

} // namespace

std::expected<Data, FileReadError> readRegularFile(const std::filesystem::path& path,
                                                   std::size_t maximumSize) {
    // O_NONBLOCK: opening a FIFO would otherwise wait for a writer.
    FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0)
        return std::unexpected(errno == ENOENT ? FileReadError::missing : FileReadError::refused);
    struct stat info {};
    // The size is checked before any byte is read, so an oversized file costs no memory; reserve
    // treats st_size only as a hint.
    if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) > maximumSize)
        return std::unexpected(FileReadError::refused);

    Data bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t buffer[16384];
    for (;;) {
        const ssize_t n = read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::unexpected(FileReadError::refused);
        if (n == 0)
            return bytes;
        if (bytes.size() + static_cast<std::size_t>(n) > maximumSize) // grew while we read
            return std::unexpected(FileReadError::refused);
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

std::optional<Data> readFileBytes(const std::filesystem::path& path, std::size_t maximumSize) {
    auto bytes = readRegularFile(path, maximumSize);
    if (!bytes)
        return std::nullopt;
    return std::move(*bytes);
}

bool writeFileAtomically(const std::filesystem::path& path, const Data& bytes, std::filesystem::perms mode) {
    // For /a/b.plist this is /a/.b.plist.XXXXXX. mkstemp replaces the six X's and creates the file
    // exclusively, so the requested mode is applied afterwards with fchmod.
    std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool ok = fchmod(fd, static_cast<mode_t>(mode)) == 0;
    std::size_t written = 0;
    while (ok && written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as a failure instead of being retried forever.
        ok = n > 0;
        if (ok)
            written += static_cast<std::size_t>(n);
    }
    ok = ok && fsync(fd) == 0;
    // close runs even after an earlier failure, so the descriptor is never left open.
    ok = (close(fd) == 0) && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        // unlink may overwrite errno, so the reason from the step that failed is restored for the
        // caller.
        const int reason = errno;
        unlink(temporary.c_str());
        errno = reason;
        return false;
    }
    // The rename lives in the directory: without this, a crash of the system
    // can bring back the old file, or none.
    return syncDirectory(path.parent_path());
}

bool createDirectories(const std::filesystem::path& path, std::filesystem::perms mode) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return true;
    // Parents come first. The recursion stops at the root, whose parent is itself, or at a
    // relative path with no parent part. For example, /x/y/z with only /x present makes /x/y, then
    // /x/y/z.
    if (path.has_parent_path() && path.parent_path() != path && !createDirectories(path.parent_path(), mode))
        return false;
    // EEXIST is tolerated in case the directory appeared meanwhile; the final check still refuses
    // a non-directory at the path.
    if (mkdir(path.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST)
        return false;
    return std::filesystem::is_directory(path, error);
}

} // namespace foundation
