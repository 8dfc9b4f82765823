/*
 * Renders a whole window at scale 2 and checks the result pixel by pixel. The window holds a
 * navigation stack whose bar is made opaque in a paper colour and given a black shadow. The checks
 * confirm three things: the bar shows that colour, its background also covers the status-bar area,
 * and content just below the bar is darker than content further down.
 */
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "platform/ui/system/Device.h"
#include "platform/ui/window/Window.h"
#include "zelutils/uikit/NavigationBarStyling.h"

#include <gtest/gtest.h>

using namespace ui;
using graphics::Color;

// A whole screen drawn: window, navigation stack with a styled bar, content.
TEST(StyledScreen, OpaqueBarWithShadowOverContent) {
    const Color paper(0.98, 0.93, 0.82);
    auto window = Window::create(graphics::Rect{0, 0, 390, 300});
    // The 47-point top safe area plays the status bar, and the bar's background must extend into
    // it.
    window->setWindowSafeAreaInsets({47, 0, 0, 0});
    auto content = ViewController::create();
    auto stack = NavigationController::create(content);
    window->setRootViewController(stack);
    content->view()->setBackgroundColor(Color(0.2, 0.5, 0.35));
    auto bar = stack->navigationBar();
    zel::changeTransparency(*bar, zel::NavigationBar::Transparency::opaque(paper));
    zel::addShadow(*bar, Color::black(), 0.5f, {0, 4}, 6);

    // At scale 2, every point coordinate below is doubled to get a pixel index.
    graphics::Image image = LayerRenderer::image(*window->layer(), 2);
    ASSERT_TRUE(image.writePNG("styled-screen.png").has_value());
    // x = 195 is the horizontal middle of the 390-point window, and y = 70 lies in the bar below
    // the 47-point status area.
    auto barPixel = image.pixelColor(195 * 2, 70 * 2)->components();
    EXPECT_NEAR(barPixel.red, 0.98, 0.01);
    EXPECT_NEAR(barPixel.blue, 0.82, 0.01);
    auto above =
        image.pixelColor(195 * 2, 20 * 2)->components(); // the bar's background covers the status bar
    EXPECT_NEAR(above.red, 0.98, 0.01);
    // At y = 94 the content sits under the shadow of the bar, which is offset 4 and has radius 6.
    // Its green must fall more than 0.05 below that of undarkened content at y = 200.
    auto belowBar = image.pixelColor(195 * 2, 94 * 2)->components(); // in the bar's shadow
    auto farBelow = image.pixelColor(195 * 2, 200 * 2)->components();
    EXPECT_LT(belowBar.green, farBelow.green - 0.05);
}
