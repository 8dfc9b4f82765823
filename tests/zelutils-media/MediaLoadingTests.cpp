/*
 * Reads the process's mapped files to check that the media libraries are absent before any media
 * call and present after a time-slice request on a missing clip, which returns no slices.
 */
#include "platform/media/VideoAsset.h"
#include "testing/MappedFiles.h"
#include "zelutils/foundation/media/AssetTimeSlices.h"

#include <gtest/gtest.h>

namespace {

TEST(MediaLoading, FfmpegIsMappedOnlyOnceAMediaCallNeedsIt) {
    const auto before = testing_support::mappedFiles();
    ASSERT_NE(before.find("libZelUtils"), std::string::npos) << "ZelUtils is loaded";
    for (const char* library : {"libavformat", "libavcodec", "libavutil", "libmedia_engine_ffmpeg"})
        EXPECT_EQ(before.find(library), std::string::npos) << library << " is mapped before any media call";

    // A missing file is enough: reaching the media code maps the libraries even though the call
    // finds nothing.
    const auto asset = media::VideoAsset::create("missing-clip.mp4");
    EXPECT_TRUE(zel::getTimeSlices(*asset, 5).empty());

    const auto after = testing_support::mappedFiles();
    for (const char* library : {"libavformat", "libavcodec", "libavutil", "libmedia_engine_ffmpeg"})
        EXPECT_NE(after.find(library), std::string::npos) << library << " is not mapped after a media call";
}

} // namespace
