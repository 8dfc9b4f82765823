/*
 * Provides POSIX helpers for reading a whole file, replacing a file by rename and creating nested
 * directories. Each reports failure through an empty result or false instead of throwing.
 */
#include "platform/foundation/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace foundation {

std::optional<Data> readFileBytes(const std::filesystem::path& path) {
    // O_CLOEXEC keeps the descriptor out of programs this process executes.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    Data bytes;
    std::uint8_t buffer[16384];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // A read interrupted by a signal is retried rather than reported as a failure.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) { // a directory, or an I/O error
            close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    close(fd);
    return bytes;
}

bool writeFileAtomically(const std::filesystem::path& path, const Data& bytes, std::filesystem::perms mode) {
    // The temporary file sits in the same directory, so the rename stays on one filesystem, where
    // it is atomic; mkstemp replaces the X's with a unique suffix.
    std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    // mkstemp creates the file readable only by its owner; fchmod then sets the requested mode,
    // which the umask does not affect.
    bool ok = fchmod(fd, static_cast<mode_t>(mode)) == 0;
    std::size_t written = 0;
    while (ok && written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write counts as failure, which ends the loop instead of spinning.
        ok = n > 0;
        if (ok)
            written += static_cast<std::size_t>(n);
    }
    // The data reaches disk before the name points at it; close runs whether or not earlier steps
    // failed.
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    // On failure the target file is left as it was and the temporary file is removed.
    if (!ok)
        unlink(temporary.c_str());
    return ok;
}

bool createDirectories(const std::filesystem::path& path, std::filesystem::perms mode) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return true;
    // Parents come first: for a/b/c this creates a, then a/b, then a/b/c. The root's parent is the
    // root itself, which ends the recursion.
    if (path.has_parent_path() && path.parent_path() != path && !createDirectories(path.parent_path(), mode))
        return false;
    // EEXIST is accepted for a directory made concurrently; the final check still rejects a plain
    // file at that path.
    if (mkdir(path.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST)
        return false;
    return std::filesystem::is_directory(path, error);
}

} // namespace foundation
