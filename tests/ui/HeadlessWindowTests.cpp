#include "platform/ui/controls/button/Button.h"
#include "platform/ui/display/Display.h"
#include "platform/ui/window/Window.h"
#include "testing/MappedFiles.h"

#include <gtest/gtest.h>

// A process that never connects to a display shows its windows nowhere and
// maps no toolkit, whatever its environment says about displays.
TEST(HeadlessWindow, MadeKeyAndVisibleWithoutAConnectionMapsNoToolkit) {
    auto window = ui::Window::create(graphics::Rect{0, 0, 390, 844});
    window->addSubview(ui::Button::create());
    window->makeKeyAndVisible();
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_FALSE(window->isOnDisplay());
    EXPECT_FALSE(ui::Display::isConnected());
    const std::string maps = testing_support::mappedFiles();
    ASSERT_FALSE(maps.empty());
    for (const char* library : {"libgtk-4", "libgdk", "libui_engine_gtk"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " is mapped";
}
