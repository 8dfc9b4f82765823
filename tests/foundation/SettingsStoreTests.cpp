/*
 * Tests the file-backed settings store: where each named store keeps its file, how values
 * round-trip between instances, and how it behaves when the file changes under it, is not a
 * readable dictionary, is a hostile object, or is written by two processes at once. Each test runs
 * in a fresh temporary home that XDG_DATA_HOME points at, so store paths resolve inside it. The
 * program defines its own fsync, which records the identity of every directory synced before
 * calling the C library's version, so the durability test can see that a write synced the file's
 * directory. Several checks read the file with PropertyList or stat rather than through the store.
 */
#include "HostilePropertyLists.h"
#include "platform/foundation/files/FileSystem.h"
#include "platform/foundation/files/SettingsStore.h"
#include "platform/foundation/formats/PropertyList.h"
#include "testing/TemporaryDirectory.h"
#include "tools/child-process/ChildProcess.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace foundation;

namespace {

// Gives only the permission bits, or 0 when the path cannot be stat'ed, so a missing file fails
// any mode comparison.
unsigned modeOf(const std::filesystem::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

// Every directory this process has synced: the fsync of the C library,
// interposed on for this test program.
std::set<std::pair<dev_t, ino_t>>& syncedDirectories() {
    // Built on first use, by whichever caller reaches it first, and kept for the whole program.
    static std::set<std::pair<dev_t, ino_t>> directories;
    return directories;
}

// The stat result is not checked, so a missing path gives a zeroed device and inode pair.
std::pair<dev_t, ino_t> fileIdentity(const std::filesystem::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return {info.st_dev, info.st_ino};
}

// Members are built in declaration order, so home exists before xdg takes its path.
class SettingsStoreTest : public ::testing::Test {
protected:
    testing_support::TemporaryDirectory home;
    testing_support::ScopedEnvironmentVariable xdg{"XDG_DATA_HOME", home.path().c_str()};
};

} // namespace

// Only directories are recorded; every call, directory or not, is passed on and its result
// returned.
extern "C" __attribute__((visibility("default"))) int fsync(int fd) {
    // Looked up once through RTLD_NEXT, the next definition after this one in the search order.
    static auto* next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISDIR(info.st_mode))
        syncedDirectories().insert({info.st_dev, info.st_ino});
    return next(fd);
}

TEST_F(SettingsStoreTest, GroupStoresLiveInTheGroupContainerOthersInTheProgramsOwn) {
    auto group = SettingsStore::named("group.com.example.app");
    ASSERT_NE(group, nullptr);
    // A name starting with group. is kept under containers/groups/ and that name, in
    // Library/Preferences, with the file named after the store.
    EXPECT_EQ(group->filePath(), home.path() / "containers/groups/group.com.example.app/Library/Preferences/"
                                               "group.com.example.app.plist");
    auto own = SettingsStore::named("unitTest");
    ASSERT_NE(own, nullptr);
    const auto relative = std::filesystem::relative(own->filePath(), home.path() / "containers" / "apps");
    EXPECT_EQ(relative.filename(), "unitTest.plist");
    // Four path parts below containers/apps show the program's own identifier takes exactly one
    // directory level, whatever it is.
    EXPECT_EQ(std::distance(relative.begin(), relative.end()), 4); // <identifier>/Library/Preferences/<file>
}

TEST_F(SettingsStoreTest, NamesThatCannotBeOneFileGiveNone) {
    // Each name is empty, a dot entry, or holds a slash that would put the file outside a single
    // directory.
    for (const char* name : {"", ".", "..", "group.a/../../escape", "a/b"})
        EXPECT_EQ(SettingsStore::named(name), nullptr) << name;
}

TEST_F(SettingsStoreTest, WritesPrivateFilesAtomicallyAndReadsThemBackInAnotherInstance) {
    auto writer = SettingsStore::named("group.com.example.app");
    // The value is Data, not a string, and must come back as Data from a second instance reading
    // the same file.
    ASSERT_TRUE(writer->set("accessToken", Data{'"', 't', '"'}));
    ASSERT_TRUE(writer->set("count", 3));
    auto reader = SettingsStore::named("group.com.example.app");
    EXPECT_EQ(reader->value("accessToken"), PropertyValue(Data{'"', 't', '"'}));
    EXPECT_EQ(reader->value("count"), PropertyValue(3));
    EXPECT_EQ(reader->value("missing"), std::nullopt);
    // The file is private to its owner, and so are its directory and the containers directory
    // under home.
    EXPECT_EQ(modeOf(writer->filePath()), 0600u);
    EXPECT_EQ(modeOf(writer->filePath().parent_path()), 0700u);
    EXPECT_EQ(modeOf(home.path() / "containers"), 0700u);

    ASSERT_TRUE(reader->remove("count"));
    EXPECT_EQ(writer->value("count"), std::nullopt);
    // Removing the persistent domain also empties what an instance that did not remove it reads.
    SettingsStore::removePersistentDomain("group.com.example.app");
    EXPECT_EQ(writer->value("accessToken"), std::nullopt);
}

// A reader keeps what it parsed while the file stays the same; every other
// way the file can change must reach the next read at once.
TEST_F(SettingsStoreTest, AReaderSeesEveryChangeOfTheFileAtOnce) {
    auto reader = SettingsStore::named("group.com.example.shared");
    auto writer = SettingsStore::named("group.com.example.shared");
    ASSERT_TRUE(writer->set("accessToken", "aaaa"));
    EXPECT_EQ(reader->value("accessToken"), PropertyValue("aaaa"));
    // The second read, with nothing changed, must give the same value.
    EXPECT_EQ(reader->value("accessToken"), PropertyValue("aaaa"));

    // Replaced by rename, as every writer of the store does.
    ASSERT_TRUE(writer->set("accessToken", "bbbb"));
    EXPECT_EQ(reader->value("accessToken"), PropertyValue("bbbb"));

    // Rewritten in place by another program: same inode, same size.
    const auto bytes =
        PropertyList::serialize(PropertyDictionary{{"accessToken", "cccc"}}, PropertyList::Format::binary);
    // Sizes are equal here and writing in place keeps the inode, so the reader must notice a
    // change that leaves both as they were.
    ASSERT_EQ(bytes.size(), std::filesystem::file_size(reader->filePath()));
    const int file = ::open(reader->filePath().c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    // Written from offset 0 without truncating; at equal size every byte is replaced.
    ASSERT_EQ(::write(file, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(file);
    EXPECT_EQ(reader->value("accessToken"), PropertyValue("cccc"));

    // A removed file reads as no value, and so does a file that is not a property list.
    std::filesystem::remove(reader->filePath());
    EXPECT_EQ(reader->value("accessToken"), std::nullopt);
    testing_support::writeTextFile(reader->filePath(), "garbage");
    EXPECT_EQ(reader->value("accessToken"), std::nullopt);
    ASSERT_TRUE(std::filesystem::remove(reader->filePath()));
    ASSERT_TRUE(writer->set("accessToken", "dddd"));
    EXPECT_EQ(reader->value("accessToken"), PropertyValue("dddd"));
}

TEST_F(SettingsStoreTest, AFileThatIsNotADictionaryReadsEmptyAndIsNeverOverwritten) {
    auto store = SettingsStore::named("group.com.example.broken");
    // The store has not written yet, so its directory is made here before the file is put into it.
    std::filesystem::create_directories(store->filePath().parent_path());
    const std::string contents[] = {"garbage", "<?xml version=\"1.0\"?><plist><array/></plist>"};
    for (const auto& content : contents) {
        testing_support::writeTextFile(store->filePath(), content);
        EXPECT_EQ(store->value("anything"), std::nullopt);
        EXPECT_FALSE(store->set("key", "value"));
        EXPECT_FALSE(store->remove("key"));
        // The refused set and remove leave the file byte for byte as it was.
        EXPECT_EQ(readFileBytes(store->filePath()), Data(content.begin(), content.end()));
    }
}

TEST_F(SettingsStoreTest, FilesThatAreNotSmallRegularPropertyListsAreRefusedAndKept) {
    auto store = SettingsStore::named("group.com.example.hostile");
    const auto file = store->filePath();
    // The decoy is a real settings file outside the store, so following the link would read or
    // change it.
    const auto decoy = home.path() / "decoy.plist";
    ASSERT_TRUE(PropertyList::writeFileAtomically(decoy, PropertyDictionary{{"key", "decoy"}},
                                                  PropertyList::Format::xml));
    const auto decoyBytes = readFileBytes(decoy);
    const auto deep = hostile::nestedXml(1'000'000);

    // Each fixture puts something at the store's path; reading must neither
    // block, follow, exhaust memory nor overflow the stack, and no write may
    // replace it.
    const std::pair<const char*, std::function<void()>> fixtures[] = {
        {"a symbolic link to a settings file", [&] { std::filesystem::create_symlink(decoy, file); }},
        {"a file of a gigabyte",
         [&] {
             const int fd = open(file.c_str(), O_WRONLY | O_CREAT, 0600);
             // ftruncate gives the file 1<<30 bytes, 1073741824, without writing them.
             ASSERT_EQ(ftruncate(fd, 1L << 30), 0);
             close(fd);
         }},
        {"a million nested arrays",
         [&] { testing_support::writeTextFile(file, std::string(deep.begin(), deep.end())); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
    };
    for (const auto& [name, makeFixture] : fixtures) {
        SCOPED_TRACE(name);
        std::filesystem::create_directories(file.parent_path());
        // For the FIFO, an open for reading would wait for a writer that never comes.
        makeFixture();
        struct stat before {};
        // lstat looks at the path itself, so for the link fixture it sees the link, not the decoy.
        ASSERT_EQ(lstat(file.c_str(), &before), 0);

        EXPECT_EQ(store->value("key"), std::nullopt);
        EXPECT_FALSE(store->set("key", "value"));
        EXPECT_FALSE(store->remove("key"));

        struct stat after {};
        ASSERT_EQ(lstat(file.c_str(), &after), 0);
        // An unchanged inode and size show that no write replaced or grew the object at the path.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(readFileBytes(decoy), decoyBytes);
        // remove deletes the link itself, not the decoy, clearing the path for the next fixture.
        std::filesystem::remove(file);
    }
}

TEST_F(SettingsStoreTest, WritersInTwoProcessesLoseNoKey) {
    constexpr int keysPerWriter = 60;
    const std::string name = "group.com.example.shared";
    ASSERT_TRUE(SettingsStore::named(name)->set("existing", true));
    // Both writers start together once the parent closes the pipe.
    int start[2];
    // Both children block reading the pipe; once every write end is closed their reads return end
    // of file together.
    ASSERT_EQ(pipe2(start, O_CLOEXEC), 0);
    std::vector<childprocess::ChildProcess> writers;
    for (const std::string prefix : {"first.", "second."}) {
        auto writer = childprocess::ChildProcess::fork([&] {
            // Each child closes its own copy of the write end, without which its read would never
            // see end of file.
            close(start[1]);
            char byte;
            (void)!read(start[0], &byte, 1);
            auto store = SettingsStore::named(name);
            bool ok = true;
            for (int i = 0; i < keysPerWriter; ++i)
                ok = store->set(prefix + std::to_string(i), i) && ok;
            return ok ? 0 : 1;
        });
        ASSERT_TRUE(writer) << writer.error();
        writers.push_back(std::move(*writer));
    }
    close(start[0]);
    // Closing the parent's ends is the start signal.
    close(start[1]);
    for (auto& writer : writers)
        EXPECT_TRUE(writer.wait().succeeded());

    // Read straight from the file, so no state held by a store instance can hide a lost key.
    const auto values = PropertyList::readDictionary(SettingsStore::named(name)->filePath());
    ASSERT_TRUE(values.has_value());
    std::vector<std::string> lost;
    for (const std::string prefix : {"first.", "second."})
        for (int i = 0; i < keysPerWriter; ++i)
            if (!values->contains(prefix + std::to_string(i)))
                lost.push_back(prefix + std::to_string(i));
    // Comparing with an empty vector prints the names of any lost keys when it fails.
    EXPECT_EQ(lost, std::vector<std::string>{});
    // The key written before the race must survive both writers.
    EXPECT_TRUE(values->contains("existing"));
}

TEST_F(SettingsStoreTest, AWriteSyncsTheDirectoryThatHoldsTheRenamedFile) {
    auto store = SettingsStore::named("group.com.example.durable");
    ASSERT_TRUE(store->set("accessToken", Data{'"', 't', '"'}));
    // The interposed fsync must have seen the directory that holds the file, not just the file.
    EXPECT_EQ(syncedDirectories().count(fileIdentity(store->filePath().parent_path())), 1u);
}
