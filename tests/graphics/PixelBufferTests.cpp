/*
 * Checks PixelBuffer creation from sizes and from raw bytes, and Image wrapping a buffer at a
 * scale factor. Pixels are four bytes, rows are packed, and new buffers are zeroed. Images
 * unpremultiply when read and share the buffer until a tint makes a new one.
 */
#include "platform/graphics/Image.h"
#include "platform/graphics/PixelBuffer.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace graphics;

TEST(PixelBuffer, SidesWithinTheLimitAreMadeTransparent) {
    struct Case {
        int width, height;
        bool made;
    } cases[] = {
        {0, 0, true},   {3, 2, true},   {PixelBuffer::maximumSide, 1, true},
        {-1, 4, false}, {4, -1, false}, {PixelBuffer::maximumSide + 1, 1, false},
    };
    for (const auto& c : cases) {
        // Negative sides and sides above maximumSide give no buffer; a zero side gives an empty
        // one.
        auto buffer = PixelBuffer::create(c.width, c.height);
        ASSERT_EQ(buffer.has_value(), c.made) << c.width << " x " << c.height;
        if (!buffer)
            continue;
        EXPECT_EQ(buffer->stride(), 4u * static_cast<std::size_t>(c.width));
        EXPECT_EQ(buffer->bytes().size(), buffer->stride() * static_cast<std::size_t>(c.height));
        for (std::uint8_t byte : buffer->bytes())
            ASSERT_EQ(byte, 0);
    }
}

TEST(PixelBuffer, BytesMustFillTheBufferExactly) {
    const std::vector<std::uint8_t> eight(8, 0x80);
    // The byte count must equal width × height × 4: 2 × 1 needs 8, while 1 × 1 and 3 × 1 fail, as
    // do negative sides even though their product is also 8.
    ASSERT_TRUE(PixelBuffer::fromBytes(2, 1, eight));
    EXPECT_EQ(PixelBuffer::fromBytes(2, 1, eight)->pixel(1, 0), 0x80808080u);
    EXPECT_FALSE(PixelBuffer::fromBytes(1, 1, eight));
    EXPECT_FALSE(PixelBuffer::fromBytes(3, 1, eight));
    EXPECT_FALSE(PixelBuffer::fromBytes(-2, -1, eight));
}

TEST(PixelBuffer, ImagesShareThePixelsAndReadThemAsStraightColours) {
    auto pixels = PixelBuffer::create(2, 1);
    pixels->setPixel(0, 0, 0x80800000); // half-transparent red, premultiplied
    // At scale 2, a 2 × 1 pixel buffer measures 1 × 0.5 points.
    auto image = Image::fromPixels(std::move(*pixels), 2);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (Size{1, 0.5}));
    const auto red = image->pixelColor(0, 0)->components();
    // Red 0x80 over alpha 0x80 unpremultiplies to 1, and alpha is 128/255 ≈ 0.502.
    EXPECT_DOUBLE_EQ(red.red, 1);
    EXPECT_NEAR(red.alpha, 0.5, 0.01);
    EXPECT_EQ(image->pixelColor(1, 0), Color::clear());
    EXPECT_EQ(image->withTintColor(Color::blue()).bitmap() == image->bitmap(), false);
    EXPECT_EQ(image->withRenderingMode(RenderingMode::alwaysTemplate).bitmap(), image->bitmap());
    EXPECT_FALSE(Image::fromPixels(image->bitmap(), 0));
    EXPECT_FALSE(Image::fromPixels(image->bitmap(), std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(Image::fromPixels(std::shared_ptr<const PixelBuffer>{}));
}
