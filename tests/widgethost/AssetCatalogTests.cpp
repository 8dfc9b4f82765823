/*
 * Tests how the asset catalog picks among the @Nx bitmaps of one image name and how it measures
 * that image. Each test writes PNGs into a temporary bundle directory, builds a catalog over that
 * directory, and then checks `draw` and `imageSize`. In the scale test each bitmap is one flat
 * colour tied to its scale, so the colour at the centre of a drawing shows which file the catalog
 * used. A missing bundle, unreadable bitmaps, scale-less names and vector files are all expected
 * to count as no image.
 */
#include "platform/graphics/ImageContext.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/widgethost/render/AssetCatalog.h"
#include "tests/support/testing/TemporaryDirectory.h"
#include "tests/widgethost/PixelProbe.h"

#include <gtest/gtest.h>
#include <numbers>

using namespace widgethost;
using graphics::Color;
using testing_support::pixelAt;

namespace {

namespace fs = std::filesystem;

// A bitmap of `points` at `scale`, filled with one colour, as the asset step would write it.
void writeBitmap(const fs::path& file, graphics::Size points, int scale, const Color& color) {
    // The context is `points` in size at `scale`, so the PNG has points × scale pixels. For
    // example, 4 points at 3x gives 12 pixels.
    auto canvas = graphics::ImageContext::create(points, scale);
    // ASSERT inside a void helper only ends this helper, not the calling test. The caller goes on
    // even if the bitmap was not written.
    ASSERT_TRUE(canvas);
    canvas->context().fill(graphics::Rect{{0, 0}, points}, color);
    ASSERT_TRUE(canvas->makeImage().writePNG(file));
}

// Each scale of the swatch has its own colour, so a drawing tells which bitmap it took.
Color colorOfScale(int scale) {
    // 1x is pure red, 2x pure green and 3x pure blue. Any other scale gives black.
    return Color(scale == 1 ? 1 : 0, scale == 2 ? 1 : 0, scale == 3 ? 1 : 0);
}

testing_support::Pixel pixelOfScale(int scale) {
    // The same colours as `colorOfScale`, as 8-bit opaque pixels, so a drawn pixel can be compared
    // exactly.
    return {scale == 1 ? 255 : 0, scale == 2 ? 255 : 0, scale == 3 ? 255 : 0, 255};
}

std::shared_ptr<AssetCatalog> swatchCatalog(const testing_support::TemporaryDirectory& bundle,
                                            const std::vector<int>& scales) {
    for (int scale : scales)
        writeBitmap(bundle.path() / ("swatch@" + std::to_string(scale) + "x.png"), {4, 4}, scale,
                    colorOfScale(scale));
    return AssetCatalog::create(foundation::Bundle::open(bundle.path()));
}

} // namespace

TEST(AssetCatalog, DrawsTheBitmapOfTheNextScaleUpElseTheLargest) {
    struct Case {
        std::vector<int> bitmaps;
        double drawingScale;
        double rotation;
        int expectedBitmap;
    };
    // Each case is: the bitmaps present, the drawing scale, the rotation in radians, and the
    // bitmap expected. The catalog takes the smallest scale at or above the drawing scale, else
    // the largest there is. For example, 1.5 over {1,2,3} takes 2, 4 over {1,2,3} takes 3, and 3
    // over {1,2} takes 2.
    const Case cases[] = {
        {{1, 2, 3}, 1, 0, 1},
        {{1, 2, 3}, 2, 0, 2},
        {{1, 2, 3}, 3, 0, 3},
        {{1, 2, 3}, 0.5, 0, 1},
        {{1, 2, 3}, 1.5, 0, 2},
        {{1, 2, 3}, 2.5, 0, 3},
        {{1, 2, 3}, 4, 0, 3},
        // Turning the drawing keeps its scale.
        {{1, 2, 3}, 2, std::numbers::pi, 2},
        {{1, 2, 3}, 2, std::numbers::pi / 4, 2},
        {{1, 3}, 2, 0, 3},
        {{1, 2}, 3, 0, 2},
        {{3}, 1, 0, 3},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << test.drawingScale << ", turned " << test.rotation
                                          << ", bitmaps " << test.bitmaps.size());
        // A fresh directory per case, so the bitmaps of one case never reach the next.
        testing_support::TemporaryDirectory bundle;
        auto assets = swatchCatalog(bundle, test.bitmaps);
        bool drawn = false;
        // An 8×8-point canvas at the case's scale. At scale 0.5 it is 4 pixels wide, at scale 3 it
        // is 24.
        graphics::ImageRenderer renderer({8, 8}, {.scale = test.drawingScale});
        auto image = renderer.image([&](graphics::GraphicsContext& context) {
            // The origin moves to the canvas centre and the swatch is drawn from -2 to 2 around
            // it. The centre point then lies inside the swatch at every rotation tried.
            context.translateBy(4, 4);
            context.rotateBy(test.rotation);
            drawn = assets->draw("swatch", context, {{-2, -2}, {4, 4}});
        });
        EXPECT_TRUE(drawn);
        // The middle pixel lies at point 4,4, the swatch centre, whatever the pixel count.
        const int middle = image.pixelWidth() / 2;
        EXPECT_EQ(pixelAt(image, middle, middle), pixelOfScale(test.expectedBitmap));
    }
}

TEST(AssetCatalog, MeasuresItsSharpestReadableBitmapAndIgnoresVectorFiles) {
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> writeBundle;
        std::optional<graphics::Size> expectedSize;
    };
    // An SVG file is the only content. The catalog is expected to ignore it, so the name counts as
    // no image.
    const auto svg = [](const fs::path& bundle) {
        testing_support::writeTextFile(bundle / "drop.svg",
                                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="12">)"
                                       R"(<rect width="9" height="12" fill="white"/></svg>)");
    };
    // Each case is a name, a function that fills the bundle, and the size in points the catalog
    // should report. No size means the name must be neither measured nor drawn.
    const Case cases[] = {
        {"one bitmap at 2x",
         [](const fs::path& bundle) {
             writeBitmap(bundle / "drop@2x.png", {9, 12}, 2, Color::white());
         },
         graphics::Size{9, 12}},
        // 10.5 points make 11 pixels at 1x (rounded up) and exactly 21 at 2x.
        {"half points measured from the sharpest",
         [](const fs::path& bundle) {
             writeBitmap(bundle / "drop@1x.png", {10.5, 12}, 1, Color::white());
             writeBitmap(bundle / "drop@2x.png", {10.5, 12}, 2, Color::white());
         },
         graphics::Size{10.5, 12}},
        {"an unreadable 3x leaves the others",
         [](const fs::path& bundle) {
             writeBitmap(bundle / "drop@1x.png", {9, 12}, 1, Color::white());
             // A 3x file that is not a PNG is skipped, and the size comes from the readable 1x
             // bitmap.
             testing_support::writeTextFile(bundle / "drop@3x.png", "not a PNG");
         },
         graphics::Size{9, 12}},
        {"a vector file alone is no image", svg, std::nullopt},
        {"a bitmap without a scale is no image",
         [](const fs::path& bundle) {
             // "drop.png" has no @Nx suffix, so the catalog does not take it as a bitmap of
             // "drop".
             writeBitmap(bundle / "drop.png", {9, 12}, 1, Color::white());
         },
         std::nullopt},
        {"only unreadable bitmaps",
         [](const fs::path& bundle) { testing_support::writeTextFile(bundle / "drop@1x.png", ""); },
         std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        testing_support::TemporaryDirectory bundle;
        test.writeBundle(bundle.path());
        auto assets = AssetCatalog::create(foundation::Bundle::open(bundle.path()));
        EXPECT_EQ(assets->imageSize("drop"), test.expectedSize);

        // Starts true so that a `draw` returning false is seen. Starting false would hide a wrong
        // refusal.
        bool drawn = true;
        auto image = graphics::ImageRenderer({12, 12}).image([&](graphics::GraphicsContext& context) {
            drawn = assets->draw("drop", context, {{0, 0}, {9, 12}});
        });
        EXPECT_EQ(drawn, test.expectedSize.has_value());
        // Pixel 4,6 lies inside the 9×12 rectangle drawn from the origin. It must be opaque
        // white-drawn exactly when an image exists, and transparent otherwise.
        EXPECT_EQ(pixelAt(image, 4, 6).alpha, test.expectedSize ? 255 : 0);
    }
}

TEST(AssetCatalog, ABundleThatIsNotThereHasNoImages) {
    // A path that does not exist still yields a usable catalog; it just knows no names.
    auto assets = AssetCatalog::create(foundation::Bundle::open("/nonexistent/Dewdrop.appex"));
    EXPECT_EQ(assets->imageSize("drop"), std::nullopt);
    graphics::ImageRenderer({4, 4}).image([&](graphics::GraphicsContext& context) {
        EXPECT_FALSE(assets->draw("drop", context, {{0, 0}, {4, 4}}));
    });
}
