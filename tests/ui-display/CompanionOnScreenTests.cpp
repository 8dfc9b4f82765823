#include "TestDisplay.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Point.h"
#include "tools/child-process/ChildProcess.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

using namespace std::chrono_literals;

namespace {

// Where the companion lays out its home screen, in points of its window.
constexpr double windowWidth = 420;
// The green "Add" button beside the new plant's field.
constexpr graphics::Point addButton{364, 144};
// The first button of the HUD's row, "Indicator".
constexpr graphics::Point indicatorButton{78, 438};
// The Monstera's row of the list of plants.
constexpr graphics::Point monsteraRow{150, 254};
// The middle of the plant screen's leaf, in the plant's colour.
constexpr graphics::Point plantLeaf{210, 188};
// The back button on the navigation bar.
constexpr graphics::Point backButton{50, 22};
// Inside the HUD box, centred on the window, over the "Drawn icon" button.
constexpr graphics::Point hudBox{170, 420};

std::filesystem::path fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

struct Rgb {
    int red, green, blue;
};

Rgb colorAt(const graphics::PixelBuffer& pixels, graphics::Point point) {
    const double scale = pixels.width() / windowWidth;
    const std::uint32_t pixel =
        pixels.pixel(static_cast<int>(point.x * scale), static_cast<int>(point.y * scale));
    return {int((pixel >> 16) & 0xff), int((pixel >> 8) & 0xff), int(pixel & 0xff)};
}

bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.red - b.red) <= tolerance && std::abs(a.green - b.green) <= tolerance &&
           std::abs(a.blue - b.blue) <= tolerance;
}

void save(const graphics::PixelBuffer& pixels, const std::string& name) {
    const auto folder = fromEnvironment("COMPANION_SCREENSHOTS");
    std::filesystem::create_directories(folder);
    auto image = graphics::Image::fromPixels(pixels);
    ASSERT_TRUE(image);
    auto written = image->writePNG(folder / name);
    ASSERT_TRUE(written) << written.error();
}

// The companion as its user meets it: the window shows the home screen, a
// click on a button shows the HUD over it, a click on a plant opens it and
// the bar's back button comes back, and closing the window ends the program,
// which exits cleanly.
TEST(CompanionOnScreen, ShowsTheHomeScreenAnswersClicksAndEndsWhenItsWindowCloses) {
    auto display = TestDisplay::open();
    ASSERT_TRUE(display) << "no test display (DEWDROP_TEST_DISPLAY_FILE)";
    const auto program = fromEnvironment("COMPANION_PROGRAM");
    ASSERT_TRUE(std::filesystem::exists(program)) << "no companion at " << program;

    auto started = childprocess::ChildProcess::start(
        {.arguments = {program.string()}, .output = childprocess::Stream::nullDevice()});
    ASSERT_TRUE(started) << started.error();
    auto& companion = *started;

    const auto window = display->waitForWindow("Plant companion", 30s);
    ASSERT_TRUE(window) << "the companion's window did not appear";
    display->settle(1500ms);
    const auto home = display->capture(*window);
    save(home, "companion-home.png");
    EXPECT_TRUE(near(colorAt(home, addButton), {46, 143, 92}, 24))
        << "the Add button is not where it belongs";

    display->click(*window, static_cast<int>(indicatorButton.x), static_cast<int>(indicatorButton.y));
    display->settle(1500ms);
    const auto withHud = display->capture(*window);
    save(withHud, "companion-hud.png");
    EXPECT_FALSE(near(colorAt(home, hudBox), colorAt(withHud, hudBox), 8)) << "no HUD over the home screen";

    display->click(*window, static_cast<int>(monsteraRow.x), static_cast<int>(monsteraRow.y));
    display->settle(1500ms);
    const auto plant = display->capture(*window);
    save(plant, "companion-plant.png");
    EXPECT_TRUE(near(colorAt(plant, plantLeaf), {46, 125, 51}, 24)) << "the Monstera's screen did not open";

    display->click(*window, static_cast<int>(backButton.x), static_cast<int>(backButton.y));
    display->settle(1500ms);
    EXPECT_TRUE(near(colorAt(display->capture(*window), addButton), {46, 143, 92}, 24))
        << "the back button did not return to the home screen";

    display->requestClose(*window);
    const auto ended = companion.wait(20s);
    ASSERT_TRUE(ended) << "the companion kept running after its window closed";
    EXPECT_TRUE(ended->succeeded()) << "exit code " << ended->code << ", signal " << ended->signal;
}

} // namespace

namespace {

// With a display for the browser engine, the snapshots include the web view
// screen, its guide page loaded from beside the program.
TEST(CompanionSnapshots, IncludeTheWebViewScreenWhenTheBrowserEngineRuns) {
    auto display = TestDisplay::open();
    ASSERT_TRUE(display) << "no test display (DEWDROP_TEST_DISPLAY_FILE)";
    const auto folder = fromEnvironment("COMPANION_SCREENSHOTS") / "snapshots";
    std::filesystem::remove_all(folder);

    const auto completed = childprocess::run(
        {.arguments = {fromEnvironment("COMPANION_PROGRAM").string(), "--snapshot", folder.string()},
         .output = childprocess::Stream::pipe(),
         .error = childprocess::Stream::pipe()},
        2min);
    EXPECT_TRUE(completed.status.succeeded()) << completed.standardError;
    for (const char* screen : {"home.png", "hud.png", "alert.png", "pushed.png", "guide.png"}) {
        EXPECT_TRUE(std::filesystem::exists(folder / screen)) << screen << "\n" << completed.standardOutput;
        EXPECT_NE(completed.standardOutput.find(screen), std::string::npos) << "the name is not printed";
    }
}

} // namespace
