/*
 * Tests the renderer, which draws a laid-out element tree into a bitmap image at a given scale.
 * Each view is laid out and rendered at the same size, and then single pixels are read back as
 * 8-bit components. The cases cover pixel counts and PNG round trips, rotation, clipping, opacity,
 * shape stroking and filling, the saturation blend mode, the backdrop and mask options, and text
 * colour.
 */
#include "platform/widgethost/layout/Layout.h"
#include "platform/widgethost/render/Renderer.h"
#include "platform/widgethost/view/Shape.h"
#include "platform/widgethost/view/Views.h"
#include "tests/support/testing/TemporaryDirectory.h"
#include "tests/widgethost/PixelProbe.h"

#include <gtest/gtest.h>
#include <numbers>

using namespace widgethost;
using graphics::Color;

namespace {

using testing_support::Pixel;
using testing_support::pixelAt;

// Laid out without an asset catalog, so image views would find no images. The element tree is
// rendered at the same size it was laid out in.
graphics::Image draw(const View& view, graphics::Size size, RenderOptions options = {}) {
    return render(layout(view, size), size, options);
}

} // namespace

TEST(Renderer, DrawsAtTheScaleIntoAnImageOfThatManyPixels) {
    View half = HStack(VerticalAlignment::center, 0, {ColorView(Color::red()), ColorView(Color::blue())});
    // 10 × 4 points at scale 3 gives 30 × 12 pixels. The red half covers pixels 0 to 14 and the
    // blue half pixels 15 to 29.
    auto image = draw(half, {10, 4}, {.scale = 3});
    EXPECT_EQ(image.pixelWidth(), 30);
    EXPECT_EQ(image.pixelHeight(), 12);
    EXPECT_EQ(pixelAt(image, 2, 6).red, 255);
    EXPECT_EQ(pixelAt(image, 27, 6).blue, 255);

    testing_support::TemporaryDirectory directory;
    ASSERT_TRUE(image.writePNG(directory.path() / "half.png"));
    // Read back from disk, the PNG keeps the 30-pixel width.
    auto reread = graphics::Image::readPNG(directory.path() / "half.png");
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->pixelWidth(), 30);
}

TEST(Renderer, ClipsRotatesAndFadesAboutTheViewsOwnFrame) {
    // A square half red (left) and half blue, turned half a turn: red ends on the right.
    View turned = HStack(VerticalAlignment::center, 0, {ColorView(Color::red()), ColorView(Color::blue())})
                      .frame(20, 20)
                      .rotationEffect(Angle::degrees(180));
    // The half turn is about the view's own centre, so the left (red) half ends up at the right:
    // pixel 18 is red and pixel 1 is blue.
    auto image = draw(turned, {20, 20}, {.scale = 1});
    EXPECT_EQ(pixelAt(image, 18, 10).red, 255);
    EXPECT_EQ(pixelAt(image, 1, 10).blue, 255);

    auto clipped = draw(ColorView(Color::red()).clipShape(CircleShape()), {20, 20}, {.scale = 1});
    // The corner lies outside the circle clip, so it stays transparent; the centre lies inside and
    // is opaque.
    EXPECT_EQ(pixelAt(clipped, 0, 0).alpha, 0);
    EXPECT_EQ(pixelAt(clipped, 10, 10).alpha, 255);

    auto faded = draw(ColorView(Color::red()).opacity(0.5), {4, 4}, {.scale = 1});
    // Half of 255 is 127.5, and the tolerance of 1 allows for rounding either way.
    EXPECT_NEAR(pixelAt(faded, 2, 2).alpha, 128, 1);
}

TEST(Renderer, StrokesAndFillsShapesWithTheirStyles) {
    // A circle border of width 2 stays inside a 20 x 20 frame; a centred stroke spills out by half its width.
    View border = Circle().strokeBorder(Color::white(), {.lineWidth = 2}).frame(20, 20);
    auto inside = draw(border, {24, 24}, {.scale = 1});
    // The 20-point circle is centred in 24, so it spans 2 to 22. A border of width 2 inside it
    // covers x 2 to 4 on row 12: pixel 3 is opaque, pixel 1 lies outside and the centre is empty.
    EXPECT_EQ(pixelAt(inside, 3, 12).alpha, 255);
    EXPECT_EQ(pixelAt(inside, 1, 12).alpha, 0);
    EXPECT_EQ(pixelAt(inside, 12, 12).alpha, 0);

    View stroked = Circle().stroke(Color::white(), {.lineWidth = 4}).frame(20, 20);
    auto spilling = draw(stroked, {24, 24}, {.scale = 1});
    // The stroke of width 4 is centred on the edge at x 2, so it covers 0 to 4 and reaches pixel
    // 1.
    EXPECT_EQ(pixelAt(spilling, 1, 12).alpha, 255);

    // The right angle of the triangle is at the top-left corner, and its long side runs from 10,0
    // to 0,10. Point 1,1 is inside it, and 8,8 lies past the line x + y = 10.
    graphics::Path triangle;
    triangle.move({0, 0});
    triangle.addLine({10, 0});
    triangle.addLine({0, 10});
    auto filled =
        draw(Path(triangle).fill().frame(10, 10).foregroundColor(Color::green()), {10, 10}, {.scale = 1});
    EXPECT_EQ(pixelAt(filled, 1, 1).green, 255);
    EXPECT_EQ(pixelAt(filled, 8, 8).alpha, 0);
}

TEST(Renderer, SaturationBlendTakesOnlyTheSaturationOfTheLayer) {
    // Grey under a fully opaque saturated red: the hue and luminosity of grey are kept,
    // but grey has no hue, so the result stays grey-ish where a normal blend would be red.
    View layers = ZStack(Alignment::center(), {ColorView(Color::fromWhite(0.5)),
                                               ColorView(Color::red()).blendMode(BlendMode::saturation)});
    auto blended = draw(layers, {4, 4}, {.scale = 1});
    const Pixel pixel = pixelAt(blended, 2, 2);
    // The grey's luminosity of 0.5 is kept, giving about 128 in each channel, within 2.
    EXPECT_NEAR(pixel.red, 128, 2);
    EXPECT_NEAR(pixel.green, 128, 2);
    EXPECT_EQ(pixel.alpha, 255);

    View plain = ZStack(Alignment::center(), {ColorView(Color::fromWhite(0.5)), ColorView(Color::red())});
    // With a normal blend the opaque red simply covers the grey.
    EXPECT_EQ(pixelAt(draw(plain, {4, 4}, {.scale = 1}), 2, 2).red, 255);
}

TEST(Renderer, BackdropAndMaskFrameTheWidget) {
    auto image = draw(ColorView(Color::red()), {20, 20},
                      {.scale = 1, .backdrop = Color::black(), .mask = std::make_shared<CircleShape>()});
    // The corner lies outside the circular mask, so the red does not reach it. The pixel is still
    // opaque and not red: the black backdrop shows there.
    const Pixel corner = pixelAt(image, 0, 0);
    EXPECT_EQ(corner.alpha, 255);
    EXPECT_EQ(corner.red, 0);
    EXPECT_EQ(pixelAt(image, 10, 10).red, 255);
}

TEST(Renderer, DrawsTextInItsColour) {
    auto image = draw(Text("WWWW").font(Font::system(20, Font::Weight::bold)).foregroundColor(Color::green()),
                      {80, 30}, {.scale = 2});
    // Counts pixels with a strong green component. More than 100 of them at 2x means the glyphs
    // were drawn, and drawn in green.
    int green = 0;
    for (int y = 0; y < image.pixelHeight(); ++y)
        for (int x = 0; x < image.pixelWidth(); ++x)
            green += pixelAt(image, x, y).green > 200 ? 1 : 0;
    EXPECT_GT(green, 100);
}
