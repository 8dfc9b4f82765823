/*
 * Opens a path without blocking, confirms it is a regular file, reads its ELF header and checks it
 * against this machine's class and byte order, then checks that the program-header table and each
 * loadable or dynamic segment lie inside the file's size. Descriptor closes the file on every
 * return, readAt fills a buffer fully or fails, and within tests a byte range without overflow.
 * The first check that fails decides the message returned.
 */
#include "platform/foundation/modules/SharedObjectFile.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace foundation {

namespace {

// Owns one descriptor and closes it on destruction; a negative value holds nothing, so a failed
// open needs no special case, and copying is deleted so it is closed once.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Loops over short reads and retries on EINTR; an error or end of file (a read of 0) before all
// bytes arrive fails, e.g. 64 bytes asked of a 40-byte file gives false.
bool readAt(int fd, void* buffer, std::size_t size, off_t offset) {
    auto* bytes = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = ::pread(fd, bytes, size, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += got;
    }
    return true;
}

// Whether [offset, offset + length) lies within a file of `fileSize` bytes,
// without overflowing.
bool within(std::uint64_t offset, std::uint64_t length, std::uint64_t fileSize) {
    // Subtracting only after offset <= fileSize avoids the wrap that offset + length could hit:
    // offset 100, length 50, size 120 gives 50 <= 20, false.
    return offset <= fileSize && length <= fileSize - offset;
}

// The identity bytes a header must carry: pointer width picks the ELF class and std::endian the
// byte order.
constexpr unsigned char nativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char nativeByteOrder =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;

} // namespace

std::expected<void, std::string> checkSharedObjectFile(const std::filesystem::path& path) {
    // Not blocking: a FIFO put in the module's place must not hang the caller.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        return std::unexpected(std::string(std::strerror(errno)));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        return std::unexpected(std::string(std::strerror(errno)));
    if (!S_ISREG(status.st_mode))
        return std::unexpected(std::string("not a regular file"));
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);

    ElfW(Ehdr) header{};
    // Reads at most one header, so a short file is read whole and judged below instead of failing
    // as unreadable: a 10-byte file reads 10 bytes.
    const auto headerBytes = static_cast<std::size_t>(std::min<std::uint64_t>(fileSize, sizeof(header)));
    if (!readAt(file.get(), &header, headerBytes, 0))
        return std::unexpected(std::string("cannot be read"));
    // The magic is checked before the length, so a short file that is not ELF is reported as such
    // rather than as truncated.
    if (headerBytes < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return std::unexpected(std::string("not an ELF file"));
    if (headerBytes < sizeof(header))
        return std::unexpected(std::string("truncated: shorter than an ELF header"));
    if (header.e_ident[EI_CLASS] != nativeClass || header.e_ident[EI_DATA] != nativeByteOrder)
        return std::unexpected(std::string("an ELF file of another machine class or byte order"));
    if (header.e_type != ET_DYN)
        return std::unexpected(std::string("not an ELF shared object"));
    // Entries of another size would be misread as this machine's Phdr, and zero entries leaves
    // nothing to check.
    if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0)
        return std::unexpected(std::string("no program-header table of this machine's layout"));

    // Widened before multiplying so the product cannot overflow 16-bit arithmetic.
    const std::uint64_t tableSize = std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr));
    if (!within(header.e_phoff, tableSize, fileSize))
        return std::unexpected(std::string("truncated: the program-header table ends past the file"));
    // At most 65535 entries of 56 bytes: the table is small enough to read whole.
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!readAt(file.get(), segments.data(), tableSize, static_cast<off_t>(header.e_phoff)))
        return std::unexpected(std::string("the program-header table cannot be read"));
    // Only PT_LOAD and PT_DYNAMIC contents are bounded; other segment types pass unchecked.
    for (const auto& segment : segments)
        if ((segment.p_type == PT_LOAD || segment.p_type == PT_DYNAMIC) &&
            !within(segment.p_offset, segment.p_filesz, fileSize))
            return std::unexpected(std::string("truncated: a segment ends past the file"));
    return {};
}

} // namespace foundation
