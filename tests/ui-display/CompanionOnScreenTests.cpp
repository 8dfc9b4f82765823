#include "TestDisplay.h"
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
// click on a button shows the HUD over it, and closing the window ends the
// program, which exits cleanly.
TEST(CompanionOnScreen, ShowsTheHomeScreenAnswersAClickAndEndsWhenItsWindowCloses) {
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

    display->requestClose(*window);
    const auto ended = companion.wait(20s);
    ASSERT_TRUE(ended) << "the companion kept running after its window closed";
    EXPECT_TRUE(ended->succeeded()) << "exit code " << ended->code << ", signal " << ended->signal;
}

} // namespace
