// The host's own process with its window on the run's X server, moved by real
// input: the extension is a stand-in that answers a new entry every few
// seconds and draws each as a picture of two colours.
#include "TestDisplay.h"
#include "platform/graphics/Image.h"
#include "testing/CaseNames.h"
#include "testing/TemporaryDirectory.h"
#include "tools/child-process/ChildProcess.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// The widget kind the host is started with; it also names the picture file and the saved-place
// file.
const std::string kind = "lockScreenRectangularWidget";
// The window title that start waits for.
const std::string title = "Dewdrop " + kind;

// Reads the whole file; a missing file gives an empty string.
std::string fileText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Equal only when both sizes match and every pixel is identical.
bool samePixels(const graphics::PixelBuffer& shown, const graphics::PixelBuffer& drawn) {
    if (shown.width() != drawn.width() || shown.height() != drawn.height())
        return false;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != drawn.pixel(x, y))
                return false;
        }
    }
    return true;
}

class HostWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { s_display = TestDisplay::open().release(); }

    void SetUp() override {
        ASSERT_TRUE(s_display) << "no test display (DEWDROP_TEST_DISPLAY_FILE)";
        // The bundle layout the host is pointed at: a plugin executable under PlugIns and an
        // Info.plist giving the bundle identifier.
        const fs::path appex = m_app / "PlugIns" / "Dewdrop.appex";
        fs::create_directories(appex);
        // A link: the stand-in finds the build's libraries beside its own path.
        fs::create_symlink(FAKE_EXTENSION, appex / "Dewdrop");
        testing_support::writeTextFile(
            m_app / "Info.plist",
            R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
            "<key>CFBundleIdentifier</key><string>app.dewdrop.window</string></dict></plist>");
        fs::create_directories(m_runtime);
        // The runtime directory is owner-only, read, write and execute.
        fs::permissions(m_runtime, fs::perms::owner_all);
    }

    void TearDown() override { stop(); }

    // Starts the host with its window (pictures at one pixel per point, as
    // the test server shows them) and waits for the window.
    TestDisplay::WindowId start() {
        // The environment is not inherited: every XDG directory and HOME are under the temporary
        // root, so the host writes only there.
        auto host = childprocess::ChildProcess::start(
            {.arguments = {HOST_EXECUTABLE, "--bundle", m_app.string(), "--kind", kind, "--window", "--scale",
                           "1"},
             .environment = {{"XDG_RUNTIME_DIR", m_runtime.string()},
                             {"XDG_DATA_HOME", (m_root.path() / "data").string()},
                             {"XDG_CONFIG_HOME", (m_root.path() / "config").string()},
                             {"XDG_STATE_HOME", (m_root.path() / "state").string()},
                             {"HOME", m_root.path().string()},
                             {"DISPLAY", std::getenv("DISPLAY")},
                             {"GTK_A11Y", "none"},
                             {"PATH", "/usr/bin:/bin"}},
             .inheritEnvironment = false});
        EXPECT_TRUE(host) << host.error();
        if (!host)
            return 0;
        m_host.emplace(std::move(*host));
        const auto id = s_display->waitForWindow(title, 20s);
        EXPECT_TRUE(id) << "the host showed no window";
        s_display->settle();
        return id.value_or(0);
    }

    void stop() {
        if (!m_host)
            return;
        m_host->terminate();
        // The host must exit within ten seconds of being terminated.
        EXPECT_TRUE(m_host->wait(10s).has_value());
        m_host.reset();
    }

    // Whether the window shows the picture in the PNG file now; the
    // picture's bytes, read around the capture, name which one.
    bool showsThePicture(TestDisplay::WindowId id, std::string* pictureBytes = nullptr) {
        const std::string before = fileText(picture());
        const graphics::PixelBuffer shown = s_display->capture(id);
        // If the file is empty or changed during the capture, the window may be showing another
        // picture, so this attempt counts as false.
        if (before.empty() || fileText(picture()) != before)
            return false;
        const auto drawn = graphics::Image::readPNG(picture());
        if (!drawn || !samePixels(shown, *drawn->bitmap()))
            return false;
        if (pictureBytes)
            *pictureBytes = before;
        return true;
    }

    // Where the host writes its drawn picture, under the runtime directory.
    fs::path picture() const { return m_runtime / "dewdrop" / (kind + ".png"); }
    // Where the host saves the window's place, under the state directory.
    fs::path savedPlace() const { return m_root.path() / "state" / "dewdrop" / (kind + ".window-place"); }

    // Opened once for the suite and shared by every test; when it is null, each SetUp fails.
    static inline TestDisplay* s_display = nullptr;
    testing_support::TemporaryDirectory m_root;
    const fs::path m_app = m_root.path() / "Garden.app";
    const fs::path m_runtime = m_root.path() / "runtime";
    std::optional<childprocess::ChildProcess> m_host;
};

TEST_F(HostWindow, ShowsThePictureItDrawsInAWidgetWindowAndRedrawsItForANewEntry) {
    const auto id = start();
    ASSERT_NE(id, 0u);
    std::string first;
    s_display->waitUntil([&] { return showsThePicture(id, &first); }, 10s);
    ASSERT_FALSE(first.empty()) << "the window never showed the PNG file's picture";

    const auto state = s_display->atoms(id, "_NET_WM_STATE");
    // The window must be kept below other windows.
    EXPECT_TRUE(std::ranges::find(state, "_NET_WM_STATE_BELOW") != state.end());
    const auto motif = s_display->values(id, "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 3u);
    EXPECT_EQ(motif[2], 0) << "no decorations";

    // The stand-in's timeline is reloaded within seconds with a new entry.
    std::string next;
    s_display->waitUntil([&] { return showsThePicture(id, &next) && next != first; }, 15s);
    EXPECT_FALSE(next.empty() || next == first) << "the window did not show the new entry's picture";
}

TEST_F(HostWindow, ADragMovesTheWindowAndTheNextStartOpensItThere) {
    auto id = start();
    ASSERT_NE(id, 0u);
    const auto [x, y] = s_display->position(id);
    s_display->movePointer(id, 20, 20);
    s_display->settle(20ms);
    s_display->pressButton(1);
    s_display->settle(50ms);
    // Five moves of 30 by 20 drag the window 150 right and 100 down.
    for (int step = 0; step < 5; ++step) {
        s_display->movePointerBy(30, 20);
        s_display->settle(30ms);
    }
    s_display->releaseButton(1);
    // The saved place is written as "x y" and a newline, for example "250 200\n" for a window that
    // started at 100, 100.
    const std::string expected = std::to_string(x + 150) + " " + std::to_string(y + 100) + "\n";
    s_display->waitUntil([&] { return fileText(savedPlace()) == expected; }, 5s);
    EXPECT_EQ(s_display->position(id), std::make_pair(x + 150, y + 100));
    EXPECT_EQ(fileText(savedPlace()), expected);

    stop();
    s_display->settle();
    id = start();
    ASSERT_NE(id, 0u);
    // A restarted host opens the window at the place saved by the drag.
    EXPECT_EQ(s_display->position(id), std::make_pair(x + 150, y + 100));
}

struct SavedPlaceCase {
    const char* name;
    std::string text;
};

class DamagedSavedPlace : public HostWindow, public testing::WithParamInterface<SavedPlaceCase> {};

// The test server's one screen is 1280 × 1024.
TEST_P(DamagedSavedPlace, LeavesTheWindowOnTheScreen) {
    // Writes the damaged text before the host starts, so the host reads it at start-up.
    testing_support::writeTextFile(savedPlace(), GetParam().text);
    const auto id = start();
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(s_display->isViewable(id));
    const auto [x, y] = s_display->position(id);
    // Whatever the file holds, the window must open at a point on the screen.
    EXPECT_TRUE(x >= 0 && x < 1280 && y >= 0 && y < 1024) << x << ", " << y;
}

// Non-numeric text, a megabyte of digits, a place off the screen and numbers too large for an int,
// each named by its case.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSavedPlace,
                         testing::Values(SavedPlaceCase{"garbage", "\x89PNG not a place"},
                                         SavedPlaceCase{"huge", std::string(1 << 20, '7')},
                                         SavedPlaceCase{"offEveryScreen", "90000 -90000\n"},
                                         SavedPlaceCase{"beyondAnInteger", "99999999999 5\n"}),
                         testing_support::CaseName());

} // namespace
