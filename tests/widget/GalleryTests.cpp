// Every reminder state of the demo's gallery, drawn by the extension from its
// built bundle, against pictures of the same states saved when the widget still
// drew its image assets as vector drawings. Outside the image assets nothing
// may change at all; inside them the bitmaps may differ from the vector drawing
// by a little (see `assetTolerance`).
#include "platform/foundation/formats/Json.h"
#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/Image.h"
#include "platform/widgethost/host/EntryRenderer.h"
#include "platform/widgethost/view/ViewNode.h"
#include "tests/support/testing/TemporaryDirectory.h"
#include "tests/widget/WidgetTestSupport.h"
#include "tools/child-process/ChildProcess.h"
#include "widget/bundle/LockScreenWidgetBundle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace widget_testing;
namespace fs = std::filesystem;

namespace {

// The largest difference of one premultiplied 8-bit component, inside an image
// asset, between a bitmap and the vector drawing it was compiled from. The
// layout puts icons off the pixel grid (at y = 12.58 points, say), where a
// bitmap is resampled while the vector outline was anti-aliased in place: over
// every gallery state the largest difference measured is 95 at scale 1, 87 at
// 2 and 53 at 3, and 0 or 1 for icons on whole pixels. Drawing a bitmap of the
// wrong scale (the 1x one at 2x or 3x) measures 105 to 153, another or a
// missing asset more still or a changed layout outside.
constexpr int assetTolerance = 100;
// Those largest differences sit on the icons' edges; over all the pixels of
// the assets the mean difference measured is at most 17.9 (scale 1), 6.5 (2)
// and 3.7 (3). A tint or an offset spread over a whole icon moves the mean.
constexpr double assetMeanTolerance = 20;

constexpr std::array scales{1, 2, 3};

std::vector<std::string> galleryStates() {
    std::vector<std::string> states;
    for (const auto& file : fs::directory_iterator(DEWDROP_GALLERY_DIR)) {
        if (file.path().extension() == ".json")
            states.push_back(file.path().stem().string());
    }
    std::ranges::sort(states);
    return states;
}

std::string kindOf(const std::string& state) {
    return state.starts_with("circular") ? "lockScreenCircularWidget" : "lockScreenRectangularWidget";
}

const widgethost::WidgetConfiguration& widgetOfKind(const std::string& kind) {
    static const auto widgets = [] {
        std::vector<widgethost::WidgetConfiguration> result;
        for (const auto& widget : dewdrop::LockScreenWidgetBundle().body())
            result.push_back(widget->body());
        return result;
    }();
    return *std::ranges::find_if(widgets, [&](const auto& widget) { return widget.kind() == kind; });
}

std::string readFile(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The image assets' places, in points: each image element's frame carried
// through the rotations of the elements it sits in, as the renderer turns them.
void collectAssetBounds(const widgethost::Element& element, graphics::AffineTransform transform,
                        std::vector<graphics::Rect>& bounds) {
    if (element.node && element.node->attributes.rotation.radians != 0) {
        const double x = element.frame.midX(), y = element.frame.midY();
        transform = transform.translatedBy(x, y)
                        .rotatedBy(element.node->attributes.rotation.radians)
                        .translatedBy(-x, -y);
    }
    if (!element.imageName.empty())
        bounds.push_back(transform.apply(element.frame));
    for (const auto& child : element.children)
        collectAssetBounds(child, transform, bounds);
}

// Which pixels at the scale an image asset may touch: every pixel its bounds
// cover even in part.
class AssetMask {
public:
    AssetMask(const std::vector<graphics::Rect>& bounds, double scale, int width, int height)
        : m_width(width)
        , m_inside(static_cast<std::size_t>(width) * height, false) {
        for (const auto& rect : bounds) {
            const int left = std::max(0, static_cast<int>(std::floor(rect.minX() * scale)));
            const int top = std::max(0, static_cast<int>(std::floor(rect.minY() * scale)));
            const int right = std::min(width, static_cast<int>(std::ceil(rect.maxX() * scale)));
            const int bottom = std::min(height, static_cast<int>(std::ceil(rect.maxY() * scale)));
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x)
                    m_inside[static_cast<std::size_t>(y) * width + x] = true;
            }
        }
    }

    bool contains(int x, int y) const { return m_inside[static_cast<std::size_t>(y) * m_width + x]; }

private:
    int m_width;
    std::vector<bool> m_inside;
};

// The largest difference of the premultiplied 8-bit components of one pixel.
int pixelDifference(const graphics::Image& one, const graphics::Image& other, int x, int y) {
    const auto a = one.pixelColor(x, y).value_or(graphics::Color::clear()).components();
    const auto b = other.pixelColor(x, y).value_or(graphics::Color::clear()).components();
    auto byte = [](double component, double alpha) {
        return static_cast<int>(std::lround(component * alpha * 255));
    };
    return std::max({std::abs(byte(a.red, a.alpha) - byte(b.red, b.alpha)),
                     std::abs(byte(a.green, a.alpha) - byte(b.green, b.alpha)),
                     std::abs(byte(a.blue, a.alpha) - byte(b.blue, b.alpha)),
                     std::abs(byte(a.alpha, 1) - byte(b.alpha, 1))});
}

struct Comparison {
    int changedOutside = 0;
    std::string firstChangeOutside;
    int largestInside = 0;
    long summedInside = 0;
    int assetPixels = 0;

    double meanInside() const {
        return assetPixels == 0 ? 0 : static_cast<double>(summedInside) / assetPixels;
    }
};

Comparison compare(const graphics::Image& rendered, const graphics::Image& reference,
                   const AssetMask& assets) {
    Comparison result;
    for (int y = 0; y < reference.pixelHeight(); ++y) {
        for (int x = 0; x < reference.pixelWidth(); ++x) {
            const int difference = pixelDifference(rendered, reference, x, y);
            if (assets.contains(x, y)) {
                ++result.assetPixels;
                result.largestInside = std::max(result.largestInside, difference);
                result.summedInside += difference;
            } else if (difference != 0 && result.changedOutside++ == 0) {
                result.firstChangeOutside =
                    "(" + std::to_string(x) + ", " + std::to_string(y) + ") by " + std::to_string(difference);
            }
        }
    }
    return result;
}

class Gallery : public ::testing::TestWithParam<std::string> {};

} // namespace

TEST_P(Gallery, MatchesTheSavedPicturesOutsideTheAssetsAndComesCloseInside) {
    const std::string state = GetParam();
    const std::string kind = kindOf(state);
    const fs::path entryFile = fs::path(DEWDROP_GALLERY_DIR) / (state + ".json");
    const auto& widget = widgetOfKind(kind);
    auto entry = widget.decode(foundation::JsonValue::parse(readFile(entryFile)));
    ASSERT_TRUE(entry) << entry.error();
    std::vector<graphics::Rect> assetBounds;
    collectAssetBounds(widgethost::layoutEntry(widget, *entry, widgetAssets()), {}, assetBounds);

    testing_support::TemporaryDirectory output;
    for (int scale : scales) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const fs::path rendered = output.path() / (state + ".png");
        const auto run = childprocess::run(
            {.arguments = {DEWDROP_EXECUTABLE, "render", "--kind", kind, "--entry", entryFile.string(),
                           "--scale", std::to_string(scale), "--out", rendered.string()},
             .input = childprocess::Stream::nullDevice(),
             .output = childprocess::Stream::pipe(),
             .error = childprocess::Stream::pipe()});
        ASSERT_EQ(run.status.code, 0) << run.standardError;

        const auto picture = graphics::Image::readPNG(rendered);
        const auto reference = graphics::Image::readPNG(fs::path(DEWDROP_GALLERY_REFERENCE_DIR) /
                                                        (state + "@" + std::to_string(scale) + "x.png"));
        ASSERT_TRUE(picture) << picture.error();
        ASSERT_TRUE(reference) << reference.error();
        ASSERT_EQ(picture->pixelWidth(), reference->pixelWidth());
        ASSERT_EQ(picture->pixelHeight(), reference->pixelHeight());

        const Comparison result =
            compare(*picture, *reference,
                    AssetMask(assetBounds, scale, reference->pixelWidth(), reference->pixelHeight()));
        EXPECT_EQ(result.changedOutside, 0) << "first at " << result.firstChangeOutside;
        EXPECT_LE(result.largestInside, assetTolerance) << "over " << result.assetPixels << " asset pixels";
        EXPECT_LE(result.meanInside(), assetMeanTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryState, Gallery, ::testing::ValuesIn(galleryStates()), [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
});
