// The extension's image assets as the build leaves them in its bundle: every
// vector asset of the sources compiled into bitmaps at scales 1, 2 and 3 and
// no vector file left for the extension to parse.
#include "platform/graphics/Image.h"
#include "tests/widget/WidgetTestSupport.h"
#include "widget/strings/WidgetAssets.h"

#include <gtest/gtest.h>

using namespace widget_testing;
namespace fs = std::filesystem;

// For each asset, the SVG in the sources sets the size in points. The bundled PNG at each scale
// must have that size and match, pixel for pixel, the same SVG rendered at that scale.
TEST(CompiledAssets, EachAssetIsItsVectorDrawingRenderedAtEveryScale) {
    for (const char* name : {dewdrop::WidgetAssets::clearWaterDrop, dewdrop::WidgetAssets::filledWaterDrop,
                             dewdrop::WidgetAssets::addPlant, dewdrop::WidgetAssets::arrowForward}) {
        SCOPED_TRACE(name);
        const fs::path svg = fs::path(DEWDROP_WIDGET_SOURCE_RESOURCES_DIR) / (std::string(name) + ".svg");
        const auto points = graphics::Image::readSVG(svg);
        ASSERT_TRUE(points) << points.error();
        EXPECT_EQ(widgetAssets()->imageSize(name), points->size());
        for (int scale : {1, 2, 3}) {
            // Rendered at the bitmap's scale, so both images have the same pixel dimensions to
            // compare.
            const auto expected = graphics::Image::readSVG(svg, std::nullopt, scale);
            const auto bitmap =
                graphics::Image::readPNG(fs::path(DEWDROP_WIDGET_RESOURCES_DIR) /
                                             (std::string(name) + "@" + std::to_string(scale) + "x.png"),
                                         scale);
            ASSERT_TRUE(expected && bitmap) << "scale " << scale;
            EXPECT_EQ(bitmap->size(), points->size()) << "scale " << scale;
            ASSERT_EQ(bitmap->pixelWidth(), expected->pixelWidth());
            ASSERT_EQ(bitmap->pixelHeight(), expected->pixelHeight());
            for (int y = 0; y < bitmap->pixelHeight(); ++y) {
                for (int x = 0; x < bitmap->pixelWidth(); ++x)
                    ASSERT_EQ(bitmap->pixelColor(x, y), expected->pixelColor(x, y)) << x << ", " << y;
            }
        }
    }
}

// Walks the whole bundle, subfolders included.
TEST(CompiledAssets, TheBundleHoldsNoVectorFiles) {
    for (const auto& file : fs::recursive_directory_iterator(DEWDROP_WIDGET_RESOURCES_DIR))
        EXPECT_NE(file.path().extension(), ".svg") << file.path();
}
