/*
 * Checks how the host keeps a window position: parseWindowPlace accepts only one line holding
 * exactly two whole numbers, writeWindowPlace and readWindowPlace round-trip that text through a
 * file with owner-only permissions, and defaultStateFolder picks the folder from the environment.
 * The file test reuses one path through a chain of states (absent, written, symbolic link,
 * oversized, FIFO), so each step relies on the removal before it.
 */
#include "app/dewdrop-host/core/WindowPlace.h"
#include "testing/CaseNames.h"
#include "testing/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace dewdrophost;
namespace fs = std::filesystem;

namespace {

// An empty optional in place means the text must be rejected.
struct PlaceText {
    const char* name;
    std::string text;
    std::optional<WindowPlace> place;
};

class WindowPlaceText : public testing::TestWithParam<PlaceText> {};

TEST_P(WindowPlaceText, IsReadOnlyWhenItIsTwoWholeNumbers) {
    EXPECT_EQ(parseWindowPlace(GetParam().text), GetParam().place);
}

// The trailing line feed is optional, but the separator is exactly one space. The binary case
// passes an explicit length of 4 so the NUL is kept; without it the string would stop at the NUL,
// become "1 2" and parse.
INSTANTIATE_TEST_SUITE_P(Texts, WindowPlaceText,
                         testing::Values(PlaceText{"asWritten", "120 -40\n", WindowPlace{120, -40}},
                                         PlaceText{"withoutLineFeed", "0 0", WindowPlace{0, 0}},
                                         PlaceText{"empty", "", std::nullopt},
                                         PlaceText{"oneNumber", "120\n", std::nullopt},
                                         PlaceText{"threeNumbers", "1 2 3\n", std::nullopt},
                                         PlaceText{"twoSpaces", "1  2\n", std::nullopt},
                                         PlaceText{"fractions", "1.5 2\n", std::nullopt},
                                         PlaceText{"beyondAnInteger", "99999999999 2\n", std::nullopt},
                                         PlaceText{"twoLines", "1 2\n3 4\n", std::nullopt},
                                         PlaceText{"binary", std::string("1 2\0", 4), std::nullopt}),
                         testing_support::CaseName());

TEST(WindowPlaceFile, IsReplacedWholeAndReadBackAndAnythingElseIsNoPlace) {
    testing_support::TemporaryDirectory root;
    // Neither intermediate folder exists yet, so writing must create them; the parent check below
    // expects owner_all on the innermost one.
    const fs::path file = root.path() / "state" / "dewdrop" / "kind.window-place";
    EXPECT_EQ(readWindowPlace(file), std::nullopt) << "none saved yet";

    // ASSERT, because every later step expects this file to exist.
    ASSERT_TRUE(writeWindowPlace(file, {-300, 512}));
    EXPECT_EQ(readWindowPlace(file), (WindowPlace{-300, 512}));
    // Masking with perms::all drops the set-id and sticky bits, so only the rwx bits are compared:
    // 0600 for the file.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

    // A link to something else is replaced, not written through.
    const fs::path elsewhere = root.path() / "elsewhere";
    testing_support::writeTextFile(elsewhere, "keep");
    // create_symlink fails on an existing path, so the written file is removed first.
    fs::remove(file);
    fs::create_symlink(elsewhere, file);
    ASSERT_TRUE(writeWindowPlace(file, {1, 2}));
    EXPECT_FALSE(fs::is_symlink(file));
    // elsewhere still holds "keep", which is no place; had the write gone through the link it
    // would read back as {1, 2}.
    EXPECT_EQ(readWindowPlace(elsewhere), std::nullopt);

    // 1 << 20 gives 1048576 digits on one line: no second number and far beyond an int.
    testing_support::writeTextFile(file, std::string(1 << 20, '7'));
    EXPECT_EQ(readWindowPlace(file), std::nullopt) << "a huge file is not read";
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(readWindowPlace(file), std::nullopt) << "a FIFO would block the host";
}

TEST(WindowPlaceFile, LivesInTheUsersStateFolder) {
    struct Case {
        const char* stateHome;
        const char* expected;
    };
    // An absolute XDG_STATE_HOME gets "dewdrop" appended; a relative or empty one falls back to
    // HOME/.local/state.
    for (const auto& [stateHome, expected] :
         {Case{"/var/state", "/var/state/dewdrop"}, Case{"relative", "/home/me/.local/state/dewdrop"},
          Case{"", "/home/me/.local/state/dewdrop"}}) {
        SCOPED_TRACE(stateHome);
        testing_support::ScopedEnvironmentVariable home("HOME", "/home/me");
        testing_support::ScopedEnvironmentVariable state("XDG_STATE_HOME", stateHome);
        EXPECT_EQ(defaultStateFolder(), fs::path(expected));
    }
}

} // namespace
