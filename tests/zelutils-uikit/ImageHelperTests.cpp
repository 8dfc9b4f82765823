/*
 * Tests the zel image helpers on images drawn pixel by pixel with an ImageContext, covering
 * orientation fixing, rounded insets, resizing, gradients, colour constructors, one-point images
 * and the avatar loaded from the main bundle. distinctPixels builds a fixture in which each pixel
 * has its own colour, storedAs lays that fixture out the way a tagged bitmap would hold it, and
 * differingPixels compares two images channel by channel with a one-step tolerance. The
 * ImageScreenScale fixture records the main screen scale when it is constructed and puts it back
 * in TearDown, so a test that changes the scale does not leak into the next one. Several tests
 * also write PNGs into the working directory so the results can be inspected by eye.
 */
#include "platform/graphics/ImageContext.h"
#include "platform/ui/system/ImageAssets.h"
#include "platform/ui/system/Screen.h"
#include "testing/TemporaryDirectory.h"
#include "tests/zelutils-uikit/ColorNear.h"
#include "zelutils/uikit/image/ColorUtilities.h"
#include "zelutils/uikit/image/ImageUtilities.h"

#include <gtest/gtest.h>

using graphics::Color;
using graphics::Image;
using graphics::ImageOrientation;
using graphics::Size;
using zel::GradientDirection;

namespace {

// A picture in which every pixel has its own colour, so any turn, flip or
// shift shows.
Image distinctPixels(int width, int height) {
    // Scale 1 makes points and pixels coincide, so each 1×1 fill below covers exactly one pixel.
    auto canvas = graphics::ImageContext::create({double(width), double(height)}, 1);
    for (int y = 0; y < height; ++y) {
        // Red steps by 9 per column and green by 13 per row, so every (x, y) pair gets a unique
        // colour; blue only alternates. For example, pixel (2, 1) gets red 28/255, green 18/255
        // and blue 0.8. At 24×16 the largest values are 23·9+10 = 217 and 15·13+5 = 200, so both
        // stay within 255.
        for (int x = 0; x < width; ++x)
            canvas->context().fill(
                graphics::Rect{double(x), double(y), 1, 1},
                Color((x * 9 + 10) / 255.0, (y * 13 + 5) / 255.0, ((x + y) % 2) ? 0.8 : 0.2));
    }
    return canvas->makeImage();
}

// The bitmap a camera would store for `upright` when it tags it `orientation`.
Image storedAs(const Image& upright, ImageOrientation orientation) {
    const Size size = upright.size();
    // The left and right families swap axes, so a 24×16 upright picture is stored as 16×24.
    const Size stored = graphics::swapsAxes(orientation) ? Size{size.height, size.width} : size;
    auto canvas = graphics::ImageContext::create(stored, 1);
    // Drawing through the inverse of the upright transform means that applying that transform
    // later recovers the original picture; the test checks this round trip before it trusts the
    // fixture.
    canvas->context().concatenate(*graphics::uprightTransform(orientation, stored).inverted());
    upright.draw(canvas->context(), graphics::Point{0, 0});
    // Only the tag is added, because the pixels are already laid out as they would be stored.
    return canvas->makeImage().withOrientation(orientation);
}

// The number of pixels that differ by more than one step in any channel.
int differingPixels(const Image& a, const Image& b) {
    // -1 can never equal the expected 0, so a size mismatch fails the assertion instead of reading
    // pixels out of range.
    if (a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight())
        return -1;
    int differing = 0;
    for (int y = 0; y < a.pixelHeight(); ++y) {
        for (int x = 0; x < a.pixelWidth(); ++x) {
            // A tolerance of 1.5/255 accepts one 8-bit rounding step but not two.
            if (!isNear(*a.pixelColor(x, y), *b.pixelColor(x, y), 1.5 / 255))
                ++differing;
        }
    }
    return differing;
}

class ImageScreenScale : public testing::Test {
protected:
    // TearDown runs even after a failed assertion, so the scale is always restored.
    void TearDown() override { ui::Screen::main().setScale(m_scale); }

private:
    // This is initialised when the fixture is constructed, which is before the test body changes
    // the scale.
    double m_scale = ui::Screen::main().scale();
};

} // namespace

TEST(FixedOrientation, EveryOrientationComesOutUprightAndIdentical) {
    const Image upright = distinctPixels(24, 16);
    ASSERT_TRUE(upright.writePNG("orientation-reference.png").has_value());
    const std::pair<ImageOrientation, const char*> orientations[] = {
        {ImageOrientation::up, "up"},
        {ImageOrientation::down, "down"},
        {ImageOrientation::left, "left"},
        {ImageOrientation::right, "right"},
        {ImageOrientation::upMirrored, "upMirrored"},
        {ImageOrientation::downMirrored, "downMirrored"},
        {ImageOrientation::leftMirrored, "leftMirrored"},
        {ImageOrientation::rightMirrored, "rightMirrored"},
    };
    for (const auto& [orientation, name] : orientations) {
        const Image tagged = storedAs(upright, orientation);
        // The fixture is checked first, so a failure here points at storedAs rather than at
        // fixedOrientation.
        ASSERT_EQ(differingPixels(tagged.upright(), upright), 0) << name << ": the fixture itself";
        auto fixed = zel::fixedOrientation(tagged);
        ASSERT_TRUE(fixed) << name;
        EXPECT_EQ(fixed->orientation(), ImageOrientation::up) << name;
        EXPECT_EQ(fixed->scale(), 1) << name;
        EXPECT_EQ(differingPixels(*fixed, upright), 0) << name;
        ASSERT_TRUE(fixed->writePNG(std::string("orientation-fixed-") + name + ".png").has_value());
    }
}

TEST(FixedOrientation, SizedInPointsAtScaleOne) {
    struct Case {
        int storedWidth, storedHeight;
        double scale;
        ImageOrientation orientation;
        int width, height;
    };
    // In the second case, 80×60 pixels at scale 2 are 40×30 points; right swaps the axes to 30×40,
    // and at scale 1 that is 30×40 pixels. In the third case, 31×21 pixels at scale 2 are
    // 15.5×10.5 points; down keeps the axes, and the size is truncated to 15×10.
    const Case cases[] = {
        {40, 30, 1, ImageOrientation::right, 30, 40},
        {80, 60, 2, ImageOrientation::right, 30, 40}, // half the pixels are lost
        {31, 21, 2, ImageOrientation::down, 15, 10},  // 15.5 × 10.5 points, truncated
    };
    for (const auto& c : cases) {
        auto canvas = graphics::ImageContext::create({double(c.storedWidth), double(c.storedHeight)}, 1);
        canvas->context().fill(graphics::Rect{0, 0, double(c.storedWidth), double(c.storedHeight)},
                               Color::green());
        auto source = Image::fromPixels(canvas->makeImage().bitmap(), c.scale, c.orientation);
        auto fixed = zel::fixedOrientation(*source);
        ASSERT_TRUE(fixed);
        EXPECT_EQ(fixed->pixelWidth(), c.width);
        EXPECT_EQ(fixed->pixelHeight(), c.height);
        EXPECT_EQ(fixed->scale(), 1);
        // The centre pixel must still be the fill colour once it has been redrawn.
        EXPECT_TRUE(isNear(*fixed->pixelColor(c.width / 2, c.height / 2), Color::green()));
    }
    // An upright image comes back as it is, scale and all; an unknown orientation gives none.
    const Image sharp = *Image::fromPixels(distinctPixels(6, 4).bitmap(), 2);
    // An image that is already upright comes back equal to the input, with its scale of 2 kept.
    EXPECT_EQ(zel::fixedOrientation(sharp), sharp);
    // 42 is not an orientation the helper knows, so it must return an empty result.
    EXPECT_FALSE(zel::fixedOrientation(sharp.withOrientation(static_cast<ImageOrientation>(42))));
}

TEST(RoundImage, ShrinksIntoTheInsetsWithRoundedCornersAndTransparentMargins) {
    // At scale 2 this canvas is 100×60 points, or 200×120 pixels.
    auto canvas = graphics::ImageContext::create({100, 60}, 2);
    canvas->context().fill(graphics::Rect{0, 0, 100, 60}, Color::red());
    const Image photo = canvas->makeImage();

    // The insets leave a 60×40 rectangle from (20, 10) to (80, 50), whose corners are rounded with
    // radius 8.
    auto rounded = zel::roundImage(photo, {.top = 10, .left = 20, .bottom = 10, .right = 20}, 8);
    ASSERT_TRUE(rounded);
    ASSERT_TRUE(rounded->writePNG("round-image.png").has_value());
    EXPECT_EQ(rounded->scale(), 1);
    // The output is at scale 1 but keeps the size in points, so the probe coordinates below are
    // both points and pixels.
    EXPECT_EQ(rounded->size(), (Size{100, 60}));
    struct Probe {
        int x, y;
        bool red;
    };
    // The x probes at 21 and 78 lie just inside the left and right edges, and those at 19 and 81
    // lie just outside. (28, 18) is the centre of the top-left corner arc, so it is inside. The
    // four corner points sit inside the rectangle but outside the radius-8 arcs.
    const Probe probes[] = {
        {50, 30, true},  {21, 30, true},  {78, 30, true},  {50, 11, true},  {50, 48, true},  {28, 18, true},
        {5, 5, false},   {19, 30, false}, {81, 30, false}, {50, 9, false},  {50, 51, false}, {95, 55, false},
        {20, 10, false}, {79, 10, false}, {20, 49, false}, {79, 49, false}, // the rounded corners
    };
    for (const auto& probe : probes) {
        const Color pixel = *rounded->pixelColor(probe.x, probe.y);
        if (probe.red)
            EXPECT_TRUE(isNear(pixel, Color::red())) << probe.x << ", " << probe.y;
        else
            EXPECT_LT(pixel.alpha(), 0.05) << probe.x << ", " << probe.y;
    }

    // Insets that leave no room: a transparent image of the same size.
    auto empty = zel::roundImage(photo, {.top = 40, .left = 60, .bottom = 40, .right = 60}, 8);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->size(), (Size{100, 60}));
    EXPECT_LT(empty->pixelColor(50, 30)->alpha(), 0.01);
}

TEST(ImageResized, StretchesUnlessTheTargetIsLargerBothWays) {
    // The left half is red and the right half is blue, so a crop would lose one colour while a
    // stretch keeps both.
    auto canvas = graphics::ImageContext::create({100, 100}, 1);
    canvas->context().fill(graphics::Rect{0, 0, 50, 100}, Color::red());
    canvas->context().fill(graphics::Rect{50, 0, 50, 100}, Color::blue());
    const Image square = canvas->makeImage();

    struct Case {
        Size target;
        bool same;
        bool none;
    };
    // 200×200 is larger in both directions, so the same image comes back. 200×50 and 101×100 are
    // larger in one direction only, and 100×100 is equal, so all three are redrawn. A zero width
    // gives no image.
    const Case cases[] = {
        {{200, 50}, false, false}, {{200, 200}, true, false},  {{100, 100}, false, false},
        {{50, 20}, false, false},  {{101, 100}, false, false}, {{0, 20}, false, true},
    };
    for (const auto& c : cases) {
        auto resized = zel::imageResized(square, c.target);
        ASSERT_EQ(!resized, c.none) << c.target.width << " x " << c.target.height;
        if (c.none)
            continue;
        if (c.same) {
            EXPECT_EQ(*resized, square);
            continue;
        }
        // Even a target equal to the source size yields a new bitmap.
        EXPECT_NE(resized->bitmap(), square.bitmap());
        EXPECT_EQ(resized->size(), c.target);
        EXPECT_EQ(resized->scale(), 1);
        // Stretched, not cropped: the halves stay halves.
        EXPECT_TRUE(
            isNear(*resized->pixelColor(int(c.target.width * 0.2), int(c.target.height / 2)), Color::red()));
        EXPECT_TRUE(
            isNear(*resized->pixelColor(int(c.target.width * 0.8), int(c.target.height / 2)), Color::blue()));
    }
}

TEST_F(ImageScreenScale, GradientImageRunsInEachDirection) {
    // Scale 2 turns a 40-point gradient into 80 pixels; the fixture restores the previous scale
    // afterwards.
    ui::Screen::main().setScale(2);
    const GradientDirection directions[] = {
        GradientDirection::topToBottom,          GradientDirection::bottomToTop,
        GradientDirection::leftToRight,          GradientDirection::rightToLeft,
        GradientDirection::topLeftToBottomRight, GradientDirection::topRightToBottomLeft,
        GradientDirection::bottomLeftToTopRight, GradientDirection::bottomRightToTopLeft,
    };
    for (GradientDirection direction : directions) {
        const Image image =
            zel::Image::gradientImage({0, 0, 40, 40}, {Color::red(), Color::blue()}, direction);
        ASSERT_EQ(image.pixelWidth(), 80);
        EXPECT_EQ(image.scale(), 2);
        // This maps unit coordinates to pixel indices and clamps 1.0, which would give 80, to the
        // last index 79.
        auto at = [&](graphics::Point unit) {
            return *image.pixelColor(std::min(79, int(unit.x * 80)), std::min(79, int(unit.y * 80)));
        };
        // startPoint and endPoint give the ends of the gradient in unit space; red must appear at
        // the start and blue at the end.
        const auto start = zel::startPoint(direction);
        const auto end = zel::endPoint(direction);
        EXPECT_TRUE(isNear(at(start), Color::red(), 0.06)) << static_cast<int>(direction);
        EXPECT_TRUE(isNear(at(end), Color::blue(), 0.06)) << static_cast<int>(direction);
        // In a square, the midpoint between start and end is the centre for every direction, so
        // the colour there is the even mix (0.5, 0, 0.5).
        EXPECT_TRUE(isNear(at({0.5, 0.5}), Color(0.5, 0, 0.5), 0.05)) << static_cast<int>(direction);
    }
    const Image diagonal = zel::Image::gradientImage({0, 0, 120, 60}, {Color::red(), Color::blue()},
                                                     GradientDirection::topLeftToBottomRight);
    ASSERT_TRUE(diagonal.writePNG("gradient-image.png").has_value());
    // An empty rectangle with a single colour gives a zero-width image rather than failing.
    EXPECT_EQ(
        zel::Image::gradientImage({0, 0, 0, 0}, {Color::red()}, GradientDirection::leftToRight).pixelWidth(),
        0);
}

TEST(ColorUtilities, ComponentsAndHexDigits) {
    struct Case {
        Color made;
        Color expected;
    };
    // color divides 0–255 components by 255 without clamping. getHexColor reads the low 24 bits as
    // RRGGBB, so a top byte of 0xFF changes nothing, and alpha is passed separately.
    const Case cases[] = {
        {zel::Color::color(255, 128, 0, 0.5), Color(1.0, 128 / 255.0, 0.0, 0.5)},
        {zel::Color::color(300, -5, 0, 1), Color(300 / 255.0, -5 / 255.0, 0, 1)}, // not clamped
        {zel::Color::getHexColor(0x1A2B3C, 1), Color(26 / 255.0, 43 / 255.0, 60 / 255.0, 1)},
        {zel::Color::getHexColor(0xFF1A2B3C, 1), Color(26 / 255.0, 43 / 255.0, 60 / 255.0, 1)},
        {zel::Color::getHexColor(0xFFFFFF, 0.25), Color(1, 1, 1, 0.25)},
        {zel::Color::getHexColor(0, 1), Color(0, 0, 0, 1)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.made, c.expected);
    using zel::operator*;
    // Multiplying scales both dimensions: 10·2.5 = 25 and 4·2.5 = 10.
    EXPECT_EQ((Size{10, 4} * 2.5), (Size{25, 10}));
}

TEST(ColorUtilities, OnePointImagesHoldTheColour) {
    const Color tint(0.2, 0.6, 0.4, 0.5);
    // All three helpers must give the same thing: a 1×1 image at scale 1 holding the tint.
    const std::optional<Image> images[] = {zel::image(tint), zel::Image::colorForNavBar(tint),
                                           zel::as1ptImage(tint)};
    for (const auto& image : images) {
        ASSERT_TRUE(image);
        EXPECT_EQ(image->pixelWidth(), 1);
        EXPECT_EQ(image->pixelHeight(), 1);
        EXPECT_EQ(image->scale(), 1);
        EXPECT_TRUE(isNear(*image->pixelColor(0, 0), tint, 0.01));
    }
}

TEST(AvatarImage, ComesFromTheMainBundleOrIsNone) {
    // An empty temporary directory serves as the bundle, so the lookup sees only the files this
    // test writes.
    testing_support::TemporaryDirectory directory;
    const auto previous = ui::ImageAssets::mainBundle();
    ui::ImageAssets::setMainBundle(foundation::Bundle::open(directory.path()));
    // With no file in the bundle, there is no avatar.
    EXPECT_FALSE(zel::Image::avatarImage());
    ASSERT_TRUE(
        zel::as1ptImage(Color::green()).writePNG(directory.path() / "DefaultAvatar@2x.png").has_value());
    auto avatar = zel::Image::avatarImage();
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->scale(), 2);
    ui::ImageAssets::setMainBundle(previous);
}
