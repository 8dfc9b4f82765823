/*
 * Checks the activity indicator, template image tinting and a rounded toolbar by rendering layers
 * into images and sampling pixels. The first test installs its own manual clock at 20 s and
 * removes it at the end; the others run without installing one.
 */
#include "platform/foundation/time/ManualClock.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/ui/layer/LayerRenderer.h"
#include "platform/ui/view/ActivityIndicatorView.h"
#include "platform/ui/view/ImageView.h"
#include "platform/ui/view/Toolbar.h"

#include <gtest/gtest.h>
#include <numbers>

using namespace ui;
using namespace std::chrono_literals;
using graphics::Color;

TEST(ActivityIndicator, SpinsWhileAnimatingAndHidesWhenStopped) {
    const double now = 20;
    auto clock = foundation::ManualClock::create({}, 20s);
    foundation::Clock::install(clock);
    auto spinner = ActivityIndicatorView::create(ActivityIndicatorView::Style::large);
    // The large style gives a 37 by 37 point frame; the indicator starts hidden until it animates.
    EXPECT_EQ(spinner->frame().size, (graphics::Size{37, 37}));
    EXPECT_TRUE(spinner->isHidden());
    spinner->setColor(Color::red());
    spinner->startAnimating();
    EXPECT_FALSE(spinner->isHidden());
    // A spoke's turn at a time: after a quarter second, three of twelve.
    auto angle = std::get<double>(*spinner->layer()->presentationValue("transform.rotation", now + 0.26));
    EXPECT_NEAR(angle, 3 * 2 * std::numbers::pi / 12, 1e-9);
    EXPECT_EQ(spinner->layer()->animationKeys(), std::vector<std::string>{"spin"});
    clock->advance(1000s); // it never ends

    // Rendered at 2 pixels a point, the 37-point frame is 74 pixels wide, so (37, 8) lies on the
    // vertical centre line near the top.
    graphics::Image image = LayerRenderer::image(*spinner->layer(), 2);
    auto top = image.pixelColor(37, 8)->components(); // the leading spoke, at the top
    EXPECT_GT(top.alpha, 0.9);
    EXPECT_GT(top.red, 0.9);

    spinner->stopAnimating();
    EXPECT_TRUE(spinner->isHidden());
    EXPECT_TRUE(spinner->layer()->animationKeys().empty());
    // The clock is removed so later tests do not inherit it.
    foundation::Clock::install(nullptr);
}

TEST(ImageView, TemplateImagesTakeTheTintColour) {
    graphics::ImageRenderer renderer({4, 4});
    auto glyph = renderer.image([](graphics::GraphicsContext& context) {
        context.fill(graphics::Rect{0, 0, 4, 4}, Color::black());
    });
    // In template mode only the glyph's shape counts; the colour comes from the tint, so the black
    // square shows blue.
    auto view = ImageView::create(glyph.withRenderingMode(graphics::RenderingMode::alwaysTemplate));
    EXPECT_EQ(view->intrinsicContentSize(), (graphics::Size{4, 4}));
    view->setTintColor(Color::blue());
    auto shown = view->layer()->contents()->pixelColor(1, 1)->components();
    EXPECT_NEAR(shown.blue, 1, 0.01);
    EXPECT_NEAR(shown.red, 0, 0.01);
    // Original images keep their colours.
    view->setImage(glyph);
    // With the original image set again the black stays black: no blue.
    EXPECT_NEAR(view->layer()->contents()->pixelColor(1, 1)->components().blue, 0, 0.01);
}

TEST(Toolbar, RoundedTranslucentBoxShowsItsBackgroundColour) {
    auto box = Toolbar::create({0, 0, 120, 120});
    box->setClipsToBounds(true);
    box->layer()->setCornerRadius(10);
    box->setBackgroundColor(Color::systemGray6());
    graphics::Image image = LayerRenderer::image(*box->layer());
    auto inside = image.pixelColor(60, 60)->components();
    auto expected = Color::systemGray6().components();
    EXPECT_NEAR(inside.red, expected.red, 0.01);
    // The corner pixel lies outside the 10-point rounding, so clipping leaves it nearly
    // transparent.
    EXPECT_LT(image.pixelColor(0, 0)->alpha(), 0.1); // the corner is cut
}

TEST(ActivityIndicator, LargerFrameKeepsTheSpinnerAtItsStyleSizeInTheMiddle) {
    auto spinner = ActivityIndicatorView::create(ActivityIndicatorView::Style::large);
    // The frame grows to 60 points but the spinner keeps its style size, centred at (30, 30).
    spinner->setFrame({0, 0, 60, 60});
    spinner->setColor(Color::red());
    spinner->startAnimating();
    graphics::Image image = LayerRenderer::image(*spinner->layer(), 2);
    // At 2 pixels a point: the top spoke reaches from 9 to 18.5 points above the centre (30, 30).
    EXPECT_GT(image.pixelColor(60, 32)->components().alpha, 0.9);
    // Pixel (60, 8) is the point (30, 4), 26 points above the centre and past the spoke's reach.
    EXPECT_EQ(image.pixelColor(60, 8)->components().alpha, 0); // nothing out towards the frame's edge
}
