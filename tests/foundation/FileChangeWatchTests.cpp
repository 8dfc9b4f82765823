#include "platform/foundation/files/FileChangeWatch.h"
#include "testing/TemporaryDirectory.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace foundation;
namespace fs = std::filesystem;

namespace {

void append(const fs::path& path, const char* text) {
    std::ofstream(path, std::ios::app) << text;
}

// Points the link `link` at `target` in one step, as tools that change the
// system's zone do: a new link renamed over the old one.
void pointLink(const fs::path& link, const fs::path& target) {
    const auto fresh = link.parent_path() / "link.new";
    fs::create_symlink(target, fresh);
    fs::rename(fresh, link);
}

struct ChangeCase {
    const char* what;
    // Lays out the directory before the watch's first question.
    std::function<void(const fs::path&)> layOut;
    std::function<void(const fs::path&)> change;
};

// Every folder has "zones/one" and "zones/two"; the watched path is "watched".
const ChangeCase changes[] = {
    {"written in place", [](const fs::path& d) { append(d / "watched", "a"); },
     [](const fs::path& d) { append(d / "watched", "b"); }},
    {"replaced by rename", [](const fs::path& d) { append(d / "watched", "a"); },
     [](const fs::path& d) {
         append(d / "fresh", "b");
         fs::rename(d / "fresh", d / "watched");
     }},
    {"removed", [](const fs::path& d) { append(d / "watched", "a"); },
     [](const fs::path& d) { fs::remove(d / "watched"); }},
    {"created", [](const fs::path&) {}, [](const fs::path& d) { append(d / "watched", "a"); }},
    {"link pointed elsewhere", [](const fs::path& d) { fs::create_symlink(d / "zones/one", d / "watched"); },
     [](const fs::path& d) { pointLink(d / "watched", d / "zones/two"); }},
    {"linked file written", [](const fs::path& d) { fs::create_symlink(d / "zones/one", d / "watched"); },
     [](const fs::path& d) { append(d / "zones/one", "b"); }},
    {"linked file replaced by rename",
     [](const fs::path& d) { fs::create_symlink(d / "zones/one", d / "watched"); },
     [](const fs::path& d) { fs::rename(d / "zones/two", d / "zones/one"); }},
};

class FileChangeWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder.path() / "zones");
        append(folder.path() / "zones/one", "one");
        append(folder.path() / "zones/two", "two");
    }
    fs::path watched() const { return folder.path() / "watched"; }

    testing_support::TemporaryDirectory folder;
};

TEST_F(FileChangeWatchTest, NoticesEveryKindOfChangeOnceAndNothingElse) {
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        fs::remove(watched());
        c.layOut(folder.path());
        FileChangeWatch watch(watched());
        EXPECT_TRUE(watch.mayHaveChanged()) << "the first question";
        EXPECT_FALSE(watch.mayHaveChanged());
        // Other names in the same folder are not the file.
        append(folder.path() / "neighbour", "x");
        EXPECT_FALSE(watch.mayHaveChanged());

        c.change(folder.path());
        EXPECT_TRUE(watch.mayHaveChanged());
        EXPECT_FALSE(watch.mayHaveChanged());
        // Restore what the next case expects.
        fs::remove(folder.path() / "zones/one");
        fs::remove(folder.path() / "zones/two");
        append(folder.path() / "zones/one", "one");
        append(folder.path() / "zones/two", "two");
    }
}

// After the link is pointed elsewhere, the file it now leads to is the one
// watched; the old one no longer counts.
TEST_F(FileChangeWatchTest, FollowsALinkToItsNewFile) {
    fs::create_symlink(folder.path() / "zones/one", watched());
    FileChangeWatch watch(watched());
    ASSERT_TRUE(watch.mayHaveChanged());
    pointLink(watched(), folder.path() / "zones/two");
    ASSERT_TRUE(watch.mayHaveChanged());

    append(folder.path() / "zones/one", "b");
    EXPECT_FALSE(watch.mayHaveChanged());
    append(folder.path() / "zones/two", "b");
    EXPECT_TRUE(watch.mayHaveChanged());
}

// Watches share the kernel's watch of a folder; one going away leaves the
// others watching.
TEST_F(FileChangeWatchTest, WatchesOfOneFolderNoticeTheirOwnFileAndOutliveEachOther) {
    append(folder.path() / "first", "a");
    append(folder.path() / "second", "a");
    FileChangeWatch second(folder.path() / "second");
    ASSERT_TRUE(second.mayHaveChanged());
    {
        FileChangeWatch first(folder.path() / "first");
        ASSERT_TRUE(first.mayHaveChanged());
        append(folder.path() / "first", "b");
        EXPECT_TRUE(first.mayHaveChanged());
        EXPECT_FALSE(second.mayHaveChanged());
    }
    fs::rename(folder.path() / "first", folder.path() / "second");
    EXPECT_TRUE(second.mayHaveChanged());
    EXPECT_FALSE(second.mayHaveChanged());
}

TEST_F(FileChangeWatchTest, AnswersYesWhereNothingCanBeWatched) {
    FileChangeWatch watch(folder.path() / "no-such-folder" / "file");
    for (int question = 0; question < 3; ++question)
        EXPECT_TRUE(watch.mayHaveChanged());
    // The folder appearing later is watched from then on.
    fs::create_directories(folder.path() / "no-such-folder");
    EXPECT_TRUE(watch.mayHaveChanged());
    EXPECT_FALSE(watch.mayHaveChanged());
}

} // namespace
