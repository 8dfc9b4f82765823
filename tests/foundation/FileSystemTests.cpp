/*
 * Tests readRegularFile, which returns a file's bytes only for a regular file within a size limit.
 * It refuses links, FIFOs, directories and oversized files, and reports a missing file as a
 * separate error.
 */
#include "platform/foundation/files/FileSystem.h"
#include "testing/TemporaryDirectory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace foundation;

TEST(FileSystem, ReadsOnlyRegularFilesOfBoundedSizeWithoutBlockingOrFollowingLinks) {
    testing_support::TemporaryDirectory directory;
    const auto plain = directory.path() / "plain";
    testing_support::writeTextFile(plain, "content");
    const auto link = directory.path() / "link";
    std::filesystem::create_symlink(plain, link);
    const auto fifo = directory.path() / "fifo";
    // The test expects this FIFO to be refused rather than left waiting for a writer.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Sparse: a gigabyte on paper, nothing on disk.
    const auto huge = directory.path() / "huge";
    {
        const int fd = open(huge.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        // 1 << 30 bytes is 1073741824; with defaultMaximumFileSize this file is refused below.
        ASSERT_EQ(ftruncate(fd, 1L << 30), 0);
        close(fd);
    }

    EXPECT_EQ(readRegularFile(plain), Data({'c', 'o', 'n', 't', 'e', 'n', 't'}));
    // The limit is inclusive: 7 bytes under a limit of 7 are read, while a limit of 6 is refused
    // below.
    EXPECT_EQ(readRegularFile(plain, 7), Data({'c', 'o', 'n', 't', 'e', 'n', 't'}));
    const std::pair<std::filesystem::path, std::size_t> refused[] = {
        {plain, 6}, {link, 1024}, {fifo, 1024}, {huge, defaultMaximumFileSize}, {directory.path(), 1024},
    };
    for (const auto& [path, limit] : refused)
        EXPECT_EQ(readRegularFile(path, limit), std::unexpected(FileReadError::refused)) << path;
    EXPECT_EQ(readRegularFile(directory.path() / "missing"), std::unexpected(FileReadError::missing));
    // readFileBytes answers a link with nullopt rather than with the target's bytes.
    EXPECT_EQ(readFileBytes(link), std::nullopt);
}
