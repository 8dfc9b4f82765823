// Runs with a copy of the graphics library in a folder of its own, where no
// drawing backend lies beside it.
#include "platform/foundation/logging/Log.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/ImageContext.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/graphics/StandardImages.h"
#include "platform/graphics/TextLayout.h"
#include "platform/graphics/TextMeasuring.h"

#include <gtest/gtest.h>
#include <vector>

using namespace graphics;

// Without a backend, each call here must return a failure, an empty image or zero metrics. The one
// exception is the pixel buffer, which works without it.
TEST(WithoutBackend, EveryOperationFailsCleanlyAndTheReasonIsToldOnce) {
    foundation::LogCapture log;
    const std::vector<std::uint8_t> notPNG{1, 2, 3};
    auto decoded = Image::fromPNGData(notPNG);
    ASSERT_FALSE(decoded);
    EXPECT_NE(decoded.error().find("no drawing backend"), std::string::npos) << decoded.error();
    // The error names both the cause and the engine library file that was looked for.
    EXPECT_NE(decoded.error().find("libgraphics_engine_cairo.so"), std::string::npos) << decoded.error();
    EXPECT_FALSE(Image::readPNG("missing.png"));
    EXPECT_FALSE(Image::fromSVGData(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"));
    EXPECT_FALSE(Image::systemNamed("checkmark"));
    EXPECT_EQ(checkmarkImage().pixelWidth(), 0);

    EXPECT_FALSE(ImageContext::create({4, 4}));
    bool drawn = false;
    // When no context can be made, the renderer never calls the drawing block and returns an empty
    // image.
    const Image empty = ImageRenderer({4, 4}).image([&](GraphicsContext&) { drawn = true; });
    EXPECT_FALSE(drawn);
    EXPECT_EQ(empty.pixelWidth(), 0);
    EXPECT_FALSE(empty.writePNG("never-written.png"));

    auto pixels = PixelBuffer::create(1, 1);
    pixels->setPixel(0, 0, 0xff00ff00);
    const Image green = *Image::fromPixels(std::move(*pixels));
    EXPECT_EQ(green.pixelColor(0, 0), Color(0, 1, 0, 1)) << "pixel buffers need no backend";
    // Pixels set directly are readable, but encoding them as PNG still needs the backend.
    EXPECT_FALSE(green.pngData());

    EXPECT_EQ(Font::systemFont(15).lineHeight(), 0);
    EXPECT_FALSE(Font::named("DejaVu Sans", 12));
    // Text and path queries answer zero, empty or false.
    EXPECT_EQ(plainTextSize("Fern", Font::systemFont(15), 0, 0), (Size{0, 0}));
    const TextLayout layout(AttributedString("Fern"));
    EXPECT_EQ(layout.lineCount(), 0);
    EXPECT_FALSE(Path::rect({0, 0, 4, 4}).contains({1, 1}));

    const auto entries = log.entries();
    // Exactly one error entry is logged, however many calls failed.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, foundation::LogType::error);
    EXPECT_NE(entries[0].message.find("libgraphics_engine_cairo.so"), std::string::npos)
        << entries[0].message;
}
