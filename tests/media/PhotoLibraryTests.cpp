/*
 * Tests PhotoLibrary over a temporary folder of pictures, and ImageManager requests made for its
 * assets. Before each test the folder gets two rendered PNGs, a text file, and a .png file that
 * does not decode, and then a library is opened on it. `request` forces synchronous delivery and
 * records the image, the info, every progress value and how many times the result handler ran.
 * Remote storage is switched on per asset with setStoredRemotely. Only the last test covers
 * asynchronous delivery, pumping the main run loop.
 */
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/media/photos/ImageManager.h"
#include "platform/media/photos/PhotoLibrary.h"
#include "testing/PngHeader.h"
#include "testing/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Renders a picture of the given size in one solid color and writes it as PNG. An ASSERT failure
// ends only this helper.
void writePicture(const fs::path& file, double width, double height) {
    auto image = graphics::ImageRenderer({width, height}).image([&](graphics::GraphicsContext& context) {
        context.fill(graphics::Path::rect({0, 0, width, height}), graphics::Color(0.2, 0.6, 0.3, 1));
    });
    ASSERT_TRUE(image.writePNG(file));
}

class PhotoLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        // a-tall.png is written second, yet the listing test expects it first, so the listing
        // order does not follow write order.
        writePicture(folder.path() / "b-wide.png", 40, 20);
        writePicture(folder.path() / "a-tall.png", 12, 30);
        testing_support::writeTextFile(folder.path() / "notes.txt", "not a picture");
        // Has a .png name and begins like a PNG but holds text. The library must leave it out of
        // its listing.
        testing_support::writeTextFile(folder.path() / "broken.png", "\x89PNG but not really");
        library = media::PhotoLibrary::open(folder.path());
    }

    // A synchronous request with the given options; the result and the progress values seen.
    struct Outcome {
        std::optional<graphics::Image> image;
        media::ImageRequestInfo info;
        std::vector<double> progress;
        int results = 0;
    };
    Outcome request(const media::PhotoAsset& asset, media::ImageRequestOptions options,
                    bool stopDownload = false, graphics::Size target = {0, 0}) {
        Outcome outcome;
        // Synchronous delivery makes both handlers run before requestImage returns, so their
        // references to `outcome` stay valid. The progress handler sets `stop` from stopDownload
        // on every call.
        options.isSynchronous = true;
        options.progressHandler = [&](double progress, const auto&, bool& stop, const auto&) {
            outcome.progress.push_back(progress);
            stop = stopDownload;
        };
        media::ImageManager::defaultManager().requestImage(asset, target, media::ImageContentMode::aspectFit,
                                                           options, [&](auto image, const auto& info) {
                                                               outcome.image = std::move(image);
                                                               outcome.info = info;
                                                               ++outcome.results;
                                                           });
        return outcome;
    }

    testing_support::TemporaryDirectory folder;
    std::shared_ptr<media::PhotoLibrary> library;
};

// Only the two decodable pictures are listed. A path that leaves the folder, or a non-picture,
// yields no asset.
TEST_F(PhotoLibraryTest, ListsThePicturesOfTheFolderWithTheirPixelSizes) {
    const auto assets = library->fetchAssets();
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0].localIdentifier, "a-tall.png");
    EXPECT_EQ(assets[0].pixelWidth, 12);
    EXPECT_EQ(assets[0].pixelHeight, 30);
    EXPECT_EQ(assets[1].localIdentifier, "b-wide.png");
    EXPECT_FALSE(assets[1].isStoredRemotely);

    library->setStoredRemotely("b-wide.png", true);
    EXPECT_TRUE(library->asset("b-wide.png")->isStoredRemotely);
    EXPECT_FALSE(library->asset("../b-wide.png"));
    EXPECT_FALSE(library->asset("notes.txt"));
}

TEST_F(PhotoLibraryTest, LocalPicturesArriveAtOnceWithoutProgress) {
    // resizeMode none keeps the original 40 × 20 pixels. A local picture arrives in exactly one
    // result without any progress calls.
    const auto outcome = request(*library->asset("b-wide.png"),
                                 {.resizeMode = media::ImageRequestResizeMode::none,
                                  .deliveryMode = media::ImageRequestDeliveryMode::highQualityFormat});
    ASSERT_TRUE(outcome.image);
    EXPECT_EQ(outcome.results, 1);
    EXPECT_EQ(outcome.image->pixelWidth(), 40);
    EXPECT_EQ(outcome.image->pixelHeight(), 20);
    EXPECT_TRUE(outcome.progress.empty());
}

TEST_F(PhotoLibraryTest, RemotePicturesDownloadOnlyWithNetworkAccessReportingProgressFirst) {
    library->setStoredRemotely("a-tall.png", true);
    const auto asset = *library->asset("a-tall.png");

    // Without network access, a remote picture gives no image, is flagged as in the cloud, and
    // reports no progress.
    const auto offline = request(asset, {.resizeMode = media::ImageRequestResizeMode::none});
    EXPECT_FALSE(offline.image);
    EXPECT_TRUE(offline.info.isInCloud);
    EXPECT_TRUE(offline.progress.empty());

    const auto online =
        request(asset, {.resizeMode = media::ImageRequestResizeMode::none, .isNetworkAccessAllowed = true});
    ASSERT_TRUE(online.image);
    // With network access, the download reports progress in quarters before the image arrives.
    EXPECT_EQ(online.progress, (std::vector<double>{0.25, 0.5, 0.75, 1.0}));

    // Asking to stop at the first progress call ends the download after one value and reports it
    // as cancelled.
    const auto stopped = request(asset, {.isNetworkAccessAllowed = true}, /*stopDownload=*/true);
    EXPECT_FALSE(stopped.image);
    EXPECT_TRUE(stopped.info.isCancelled);
    EXPECT_EQ(stopped.progress.size(), 1u);
}

TEST_F(PhotoLibraryTest, ResizingFitsTheTargetAndAnUnreadablePictureGivesNone) {
    // Fitting 40 × 20 into 10 × 10 scales by 10/40 = 0.25, which gives 10 × 5.
    const auto fitted = request(*library->asset("b-wide.png"),
                                {.resizeMode = media::ImageRequestResizeMode::exact}, false, {10, 10});
    ASSERT_TRUE(fitted.image);
    EXPECT_EQ(fitted.image->pixelWidth(), 10);
    EXPECT_EQ(fitted.image->pixelHeight(), 5);

    // Built by hand because the library does not list broken.png. A failed decode must still call
    // the result handler once, with an error.
    const media::PhotoAsset broken{"broken.png", 10, 10, folder.path() / "broken.png", false};
    const auto outcome = request(broken, {.resizeMode = media::ImageRequestResizeMode::none});
    EXPECT_FALSE(outcome.image);
    EXPECT_TRUE(outcome.info.error);
    EXPECT_EQ(outcome.results, 1);
}

TEST_F(PhotoLibraryTest, APictureOverThePixelBudgetIsListedButNeverDecoded) {
    // A small file whose header declares 20000 x 20000 pixels: 1.6 GB once decoded.
    const auto picture = graphics::ImageRenderer({40, 20}).image([](graphics::GraphicsContext&) {});
    // withDeclaredSize rewrites the header's declared size. The asset is therefore listed at 20000
    // pixels wide, yet the request must fail with an error naming the pixel budget.
    const auto bomb = testing_support::withDeclaredSize(picture.pngData().value(), 20000, 20000);
    std::ofstream(folder.path() / "c-bomb.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(bomb.data()), static_cast<std::streamsize>(bomb.size()));

    const auto asset = library->asset("c-bomb.png");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->pixelWidth, 20000);
    const auto outcome = request(*asset, {.resizeMode = media::ImageRequestResizeMode::none});
    EXPECT_FALSE(outcome.image);
    ASSERT_TRUE(outcome.info.error);
    EXPECT_NE(outcome.info.error->description.find("pixels, more than the"), std::string::npos)
        << outcome.info.error->description;
}

TEST_F(PhotoLibraryTest, AsynchronousRequestsDeliverOnTheMainQueue) {
    bool onMain = false, delivered = false;
    // Empty options leave delivery asynchronous. `delivered` being false right after the call
    // shows the handler did not run inline, and runUntil pumps the main run loop for up to 10 s
    // until it does.
    media::ImageManager::defaultManager().requestImage(*library->asset("a-tall.png"), {12, 30},
                                                       media::ImageContentMode::aspectFit, {},
                                                       [&](auto image, const auto&) {
                                                           onMain = foundation::RunLoop::isMainThread();
                                                           delivered = image.has_value();
                                                       });
    EXPECT_FALSE(delivered);
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return delivered; }, std::chrono::seconds(10)));
    EXPECT_TRUE(onMain);
}

} // namespace
