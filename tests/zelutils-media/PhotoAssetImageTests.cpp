/*
 * Writes a 30×20 PNG into a temporary photo library, marks it as stored remotely and requests it
 * through getUIImage. The test then checks that the callback does not run during the call, and
 * that it runs once on the main thread. It also checks that four quarter-step progress lines reach
 * stdout and that the image keeps its pixel size.
 */
#include "platform/foundation/runloop/RunLoop.h"
#include "platform/graphics/ImageRenderer.h"
#include "platform/media/photos/PhotoLibrary.h"
#include "testing/TemporaryDirectory.h"
#include "zelutils/foundation/media/PhotoAssetImage.h"

#include <gtest/gtest.h>

namespace {

TEST(PhotoAssetImage, RemotePictureReportsProgressThenCompletesOnceOnTheMainQueue) {
    testing_support::TemporaryDirectory folder;
    auto picture = graphics::ImageRenderer({30, 20}).image([](graphics::GraphicsContext& context) {
        context.fill(graphics::Rect{0, 0, 30, 20}, graphics::Color(0.9, 0.3, 0.1, 1));
    });
    ASSERT_TRUE(picture.writePNG(folder.path() / "sunset.png"));
    auto library = media::PhotoLibrary::open(folder.path());
    library->setStoredRemotely("sunset.png", true);

    int calls = 0;
    bool onMain = false;
    std::optional<graphics::Image> delivered;
    testing::internal::CaptureStdout();
    zel::getUIImage(*library->asset("sunset.png"), [&](graphics::Image image) {
        ++calls;
        onMain = foundation::RunLoop::isMainThread();
        delivered = image;
    });
    EXPECT_EQ(calls, 0) << "the call returns before the picture arrives";
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return calls > 0; }, std::chrono::seconds(10)));
    // Runs whatever else is queued after the first delivery, so a second callback would show up in
    // `calls`.
    foundation::RunLoop::main().runPending();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "progress:0.25\nprogress:0.5\nprogress:0.75\nprogress:1.0\n");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMain);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->pixelWidth(), 30);
    EXPECT_EQ(delivered->pixelHeight(), 20);
}

} // namespace
