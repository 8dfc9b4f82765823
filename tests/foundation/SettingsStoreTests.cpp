#include "platform/foundation/FileSystem.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/SettingsStore.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace foundation;

namespace {

unsigned modeOf(const std::filesystem::path& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    testing_support::TemporaryDirectory home;
    testing_support::ScopedEnvironmentVariable xdg{"XDG_DATA_HOME", home.path().c_str()};
};

} // namespace

TEST_F(SettingsStoreTest, GroupStoresLiveInTheGroupContainerOthersInTheProgramsOwn) {
    auto group = SettingsStore::named("group.com.example.app");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->filePath(), home.path() / "containers/groups/group.com.example.app/Library/Preferences/"
                                               "group.com.example.app.plist");
    auto own = SettingsStore::named("unitTest");
    ASSERT_NE(own, nullptr);
    const auto relative = std::filesystem::relative(own->filePath(), home.path() / "containers" / "apps");
    EXPECT_EQ(relative.filename(), "unitTest.plist");
    EXPECT_EQ(std::distance(relative.begin(), relative.end()), 4); // <identifier>/Library/Preferences/<file>
}

TEST_F(SettingsStoreTest, NamesThatCannotBeOneFileGiveNone) {
    for (const char* name : {"", ".", "..", "group.a/../../escape", "a/b"})
        EXPECT_EQ(SettingsStore::named(name), nullptr) << name;
}

TEST_F(SettingsStoreTest, WritesPrivateFilesAtomicallyAndReadsThemBackInAnotherInstance) {
    auto writer = SettingsStore::named("group.com.example.app");
    ASSERT_TRUE(writer->set("accessToken", Data{'"', 't', '"'}));
    ASSERT_TRUE(writer->set("count", 3));
    auto reader = SettingsStore::named("group.com.example.app");
    EXPECT_EQ(reader->value("accessToken"), PropertyValue(Data{'"', 't', '"'}));
    EXPECT_EQ(reader->value("count"), PropertyValue(3));
    EXPECT_EQ(reader->value("missing"), std::nullopt);
    EXPECT_EQ(modeOf(writer->filePath()), 0600u);
    EXPECT_EQ(modeOf(writer->filePath().parent_path()), 0700u);
    EXPECT_EQ(modeOf(home.path() / "containers"), 0700u);

    ASSERT_TRUE(reader->remove("count"));
    EXPECT_EQ(writer->value("count"), std::nullopt);
    SettingsStore::removePersistentDomain("group.com.example.app");
    EXPECT_EQ(writer->value("accessToken"), std::nullopt);
}

TEST_F(SettingsStoreTest, AFileThatIsNotADictionaryReadsEmptyAndIsNeverOverwritten) {
    auto store = SettingsStore::named("group.com.example.broken");
    std::filesystem::create_directories(store->filePath().parent_path());
    const std::string contents[] = {"garbage", "<?xml version=\"1.0\"?><plist><array/></plist>"};
    for (const auto& content : contents) {
        testing_support::writeTextFile(store->filePath(), content);
        EXPECT_EQ(store->value("anything"), std::nullopt);
        EXPECT_FALSE(store->set("key", "value"));
        EXPECT_FALSE(store->remove("key"));
        EXPECT_EQ(readFileBytes(store->filePath()), Data(content.begin(), content.end()));
    }
}
