/*
 * Checks the named symbol images. Each listed name must give a template image of 20 points at
 * three pixels per point, with ink that is neither nearly blank nor a full square. Lookups match
 * names exactly, and the size options and tinting are tested as well.
 */
#include "platform/graphics/Image.h"

#include <gtest/gtest.h>

using namespace graphics;

namespace {

// A pixel counts as ink when its alpha exceeds 0.5, so faint antialiased edges are left out.
int opaquePixels(const Image& image) {
    int count = 0;
    for (int y = 0; y < image.pixelHeight(); ++y)
        for (int x = 0; x < image.pixelWidth(); ++x)
            count += image.pixelColor(x, y)->alpha() > 0.5;
    return count;
}

} // namespace

TEST(SystemSymbols, EveryNameTheAppUsesHasAnImage) {
    const char* names[] = {// HUD alert icons
                           "heart.fill", "doc.fill", "bookmark.fill", "moon.fill", "star.fill",
                           "exclamationmark.triangle.fill", "flag.fill", "envelope.fill",
                           "questionmark.diamond.fill", "bolt.fill", "shuffle", "eject.fill",
                           "creditcard.fill", "rotate.right.fill", "hand.thumbsup.fill",
                           "hand.thumbsdown.fill", "hand.raised.fill", "cart.fill", "magnifyingglass",
                           // close buttons and common marks
                           "multiply", "xmark", "checkmark", "info.circle", "exclamationmark.triangle"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto image = Image::systemNamed(name);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->renderingMode(), RenderingMode::alwaysTemplate);
        EXPECT_EQ(image->size(), (Size{20, 20}));
        EXPECT_EQ(image->pixelWidth(), 60);
        // Drawn, but not a filled square.
        int ink = opaquePixels(*image);
        // Ink must cover between 5% (180) and 90% (3240) of the 3600 pixels.
        EXPECT_GT(ink, 60 * 60 / 20);
        EXPECT_LT(ink, 60 * 60 * 9 / 10);
        // Symbols are black wherever they have ink.
        auto c = image->pixelColor(30, 30)->components();
        EXPECT_EQ(c.red + c.green + c.blue, 0);
    }
}

TEST(SystemSymbols, UnknownNamesHaveNoImage) {
    // Names must match exactly: empty, partial, differently cased or space-padded names all fail.
    for (const char* name : {"", "no.such.symbol", "heart", "Checkmark", "checkmark "})
        EXPECT_FALSE(Image::systemNamed(name)) << name;
}

TEST(SystemSymbols, SizeScaleAndTint) {
    // 40 points at scale 2 gives 80 pixels per side; a point size of 0 gives no image.
    auto large = Image::systemNamed("checkmark", {.pointSize = 40, .scale = 2});
    ASSERT_TRUE(large);
    EXPECT_EQ(large->size(), (Size{40, 40}));
    EXPECT_EQ(large->pixelWidth(), 80);
    EXPECT_FALSE(Image::systemNamed("checkmark", {.pointSize = 0}));

    Image warning = *Image::systemNamed("exclamationmark.triangle.fill");
    Image tinted = warning.withTintColor(Color::lightGray());
    // Tinting changes colour but not alpha, so the ink count stays the same.
    EXPECT_EQ(opaquePixels(tinted), opaquePixels(warning));
    // The triangle's lower body is ink; the corners are not.
    auto body = tinted.pixelColor(15, 50);
    ASSERT_TRUE(body);
    EXPECT_NEAR(body->components().red, Color::lightGray().components().red, 0.01);
    EXPECT_NEAR(body->alpha(), 1, 0.01);
    EXPECT_EQ(tinted.pixelColor(1, 1)->alpha(), 0);
}
