/*
 * Tests ExportSession against a real clip that writeTestClip writes once per suite, reading
 * outputs back with the TestClip helpers to check duration, stream counts and per-packet digests.
 * Each test builds a session, usually through sessionTo, and may set a time range. runToEnd then
 * blocks on a promise that the completion handler fulfils, and the test inspects status, error and
 * output file. Failure cases also require a coded, described error and no output file. Per-test
 * files go into `scratch`, a fresh directory for each test, while the clip lives in the suite-wide
 * `folder`.
 */
#include "TestClip.h"
#include "platform/media/ExportSession.h"
#include "platform/media/VideoAsset.h"
#include "testing/TemporaryDirectory.h"

#include <algorithm>
#include <future>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using media::ExportSession;
using media::ExportStatus;
using media::MediaTime;

// One real clip for the whole suite: 8 s at 25 frames per second, a key frame
// every second, with AAC audio.
class ExportSessionTest : public testing::Test {
protected:
    // Runs once before the suite. `folder` is allocated here and deleted in TearDownTestSuite, so
    // the clip outlives every test.
    static void SetUpTestSuite() {
        folder = new testing_support::TemporaryDirectory();
        clip = folder->path() / "clip.mp4";
        auto written = testing_media::writeTestClip(clip, {.seconds = 8});
        ASSERT_TRUE(written) << written.error();
    }
    static void TearDownTestSuite() { delete folder; }

    // Runs the export and waits for its completion (with a limit, never a sleep).
    static ExportStatus runToEnd(const std::shared_ptr<ExportSession>& session) {
        std::promise<ExportStatus> finished;
        // The handler reads the status inside the completion callback, so the value recorded is
        // the one at completion.
        session->exportAsynchronously([&] { finished.set_value(session->status()); });
        auto future = finished.get_future();
        // After 60 s without completion, the result is ExportStatus::unknown. That fails every
        // comparison with completed, failed or cancelled instead of hanging the run.
        if (future.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
            return ExportStatus::unknown;
        return future.get();
    }

    // Sessions built here export the whole clip with the highest-quality preset to an MP4 at
    // `output`. Tests then add a time range if they need one.
    static std::shared_ptr<ExportSession> sessionTo(const fs::path& output) {
        auto session =
            ExportSession::create(media::VideoAsset::create(clip), media::exportPresetHighestQuality);
        session->setOutputURL(output);
        session->setOutputFileType(media::FileType::mpeg4);
        return session;
    }

    static inline testing_support::TemporaryDirectory* folder = nullptr;
    static inline fs::path clip;
    testing_support::TemporaryDirectory scratch;
};

TEST_F(ExportSessionTest, AssetReadsTheDurationOfARealFile) {
    EXPECT_NEAR(media::VideoAsset::create(clip)->duration().seconds(), 8.0, 0.05);

    auto missing = media::VideoAsset::create(scratch.path() / "missing.mp4");
    EXPECT_FALSE(missing->duration().isValid());
    ASSERT_FALSE(missing->loadDuration());
    EXPECT_EQ(missing->loadDuration().error().code, media::MediaError::Code::unreadableFile);
}

TEST_F(ExportSessionTest, CutCopiesThePacketsOfTheRangeWithoutReencoding) {
    const auto output = scratch.path() / "cut.mp4";
    auto session = sessionTo(output);
    session->setTimeRange(
        media::MediaTimeRange::fromStartToEnd(MediaTime::make(2, 1), MediaTime::make(5, 1)));
    ASSERT_EQ(runToEnd(session), ExportStatus::completed)
        << (session->error() ? session->error()->description : "");
    EXPECT_FALSE(session->error());

    EXPECT_NEAR(media::VideoAsset::create(output)->duration().seconds(), 3.0, 0.05);
    const auto count = testing_media::streamCount(output);
    EXPECT_EQ(count.video, 1);
    EXPECT_EQ(count.audio, 1);

    // The output's frames are the source's frames from 2 s to 5 s, byte for byte.
    const auto source = testing_media::videoPackets(clip);
    const auto cut = testing_media::videoPackets(output);
    ASSERT_EQ(cut.size(), 75u);
    // Finds the first source packet at or after 2.0 s. Cut packets are then compared with the
    // source index by index, with their times shifted back by 2 s.
    const auto first =
        std::ranges::find_if(source, [](const auto& p) { return p.presentationSeconds >= 2.0; });
    ASSERT_NE(first, source.end());
    for (std::size_t index = 0; index < cut.size(); ++index) {
        EXPECT_EQ(cut[index].digest, first[index].digest) << index;
        EXPECT_NEAR(cut[index].presentationSeconds, first[index].presentationSeconds - 2.0, 1e-6) << index;
    }
    EXPECT_TRUE(cut.front().keyFrame);
}

TEST_F(ExportSessionTest, AStartBetweenKeyFramesKeepsTheKeyFrameButPlaysFromTheStart) {
    const auto output = scratch.path() / "between.mp4";
    auto session = sessionTo(output);
    session->setTimeRange(
        media::MediaTimeRange::fromStartToEnd(MediaTime::fromSeconds(2.5, 600), MediaTime::make(4, 1)));
    ASSERT_EQ(runToEnd(session), ExportStatus::completed);
    EXPECT_NEAR(media::VideoAsset::create(output)->duration().seconds(), 1.5, 0.05);
    // Without re-encoding the frames from the key frame at 2 s on must travel along.
    const auto cut = testing_media::videoPackets(output);
    ASSERT_EQ(cut.size(), 50u);
    EXPECT_TRUE(cut.front().keyFrame);
    EXPECT_NEAR(cut.front().presentationSeconds, -0.5, 0.03) << "before time 0, within a frame";
}

TEST_F(ExportSessionTest, WithoutATimeRangeTheWholeAssetIsCopied) {
    const auto output = scratch.path() / "whole.mp4";
    auto session = sessionTo(output);
    ASSERT_EQ(runToEnd(session), ExportStatus::completed);
    // Vector equality requires the same count, order, times, key flags and digests for every video
    // packet.
    EXPECT_EQ(testing_media::videoPackets(output), testing_media::videoPackets(clip));
}

TEST_F(ExportSessionTest, FailuresLeaveNoFileAndAreDescribed) {
    struct Case {
        const char* what;
        media::MediaTimeRange range;
        media::MediaError::Code code;
    };
    // Every case must be rejected with invalidTimeRange: an end before the start, a range starting
    // at 9 s in an 8 s clip, the braced form giving a 3 s start with a zero duration, and a
    // missing start or end.
    for (const auto& [what, range, code] : {
             Case{"end before start",
                  media::MediaTimeRange::fromStartToEnd(MediaTime::make(5, 1), MediaTime::make(2, 1)),
                  media::MediaError::Code::invalidTimeRange},
             Case{"past the end",
                  media::MediaTimeRange::fromStartToEnd(MediaTime::make(9, 1), MediaTime::make(12, 1)),
                  media::MediaError::Code::invalidTimeRange},
             Case{"empty",
                  {MediaTime::make(3, 1), MediaTime::zero()},
                  media::MediaError::Code::invalidTimeRange},
             Case{"no start",
                  media::MediaTimeRange::fromStartToEnd(MediaTime::invalid(), MediaTime::make(2, 1)),
                  media::MediaError::Code::invalidTimeRange},
             Case{"no end",
                  media::MediaTimeRange::fromStartToEnd(MediaTime::make(2, 1), MediaTime::invalid()),
                  media::MediaError::Code::invalidTimeRange},
         }) {
        // All cases share one output path. A file left by one case would make later cases fail
        // with outputNotWritable rather than the expected code.
        const auto output = scratch.path() / "failed.mp4";
        auto session = sessionTo(output);
        session->setTimeRange(range);
        EXPECT_EQ(runToEnd(session), ExportStatus::failed) << what;
        ASSERT_TRUE(session->error()) << what;
        EXPECT_EQ(session->error()->code, code) << what;
        EXPECT_FALSE(session->error()->description.empty()) << what;
        EXPECT_FALSE(fs::exists(output)) << what;
    }
}

TEST_F(ExportSessionTest, AStreamThatAppearsMidwayIsLeftOut) {
    const auto joined = scratch.path() / "joined.ts";
    auto written = testing_media::writeStreamJoinedLate(joined);
    ASSERT_TRUE(written) << written.error();
    // Guards the premise. If the probe at the start already saw audio, the test would not show a
    // stream appearing midway.
    ASSERT_EQ(testing_media::streamCount(joined).audio, 0) << "the audio must not be known at the start";

    const auto output = scratch.path() / "joined.mp4";
    // No output file type is set here, unlike sessionTo.
    auto session =
        ExportSession::create(media::VideoAsset::create(joined), media::exportPresetHighestQuality);
    session->setOutputURL(output);
    ASSERT_EQ(runToEnd(session), ExportStatus::completed)
        << (session->error() ? session->error()->description : "");
    const auto count = testing_media::streamCount(output);
    EXPECT_EQ(count.video, 1);
    EXPECT_EQ(count.audio, 0);
    // Dropping the late audio must not drop video: every video packet from all three joined parts
    // reaches the output.
    EXPECT_EQ(testing_media::videoPackets(output).size(), testing_media::videoPackets(joined).size());
}

TEST_F(ExportSessionTest, FilesThatNameOtherFilesAreNotFollowed) {
    // Each is a text file with a video's name that would have the engine read
    // the real clip in its place.
    for (const auto& [name, text] : std::initializer_list<std::pair<const char*, std::string>>{
             {"playlist.mp4",
              "#EXTM3U\n#EXT-X-TARGETDURATION:8\n#EXTINF:8,\n" + clip.string() + "\n#EXT-X-ENDLIST\n"},
             {"script.mp4", "ffconcat version 1.0\nfile '" + clip.string() + "'\n"},
         }) {
        const auto file = scratch.path() / name;
        testing_support::writeTextFile(file, text);
        auto asset = media::VideoAsset::create(file);
        EXPECT_FALSE(asset->duration().isValid()) << name;

        const auto output = scratch.path() / "followed.mp4";
        auto session = ExportSession::create(asset, media::exportPresetHighestQuality);
        session->setOutputURL(output);
        EXPECT_EQ(runToEnd(session), ExportStatus::failed) << name;
        EXPECT_FALSE(fs::exists(output)) << name;
    }
}

TEST_F(ExportSessionTest, AnExistingFileIsNeitherReplacedNorRemoved) {
    const auto output = scratch.path() / "taken.mp4";
    // "keep me" is 7 bytes, so a size of 7 afterwards shows the file was left as it was.
    testing_support::writeTextFile(output, "keep me");
    auto session = sessionTo(output);
    EXPECT_EQ(runToEnd(session), ExportStatus::failed);
    EXPECT_EQ(session->error()->code, media::MediaError::Code::outputNotWritable);
    EXPECT_EQ(fs::file_size(output), 7u);
}

TEST_F(ExportSessionTest, ACancelledExportReportsCancelledAndLeavesNoFile) {
    const auto output = scratch.path() / "cancelled.mp4";
    auto session = sessionTo(output);
    // Cancelled before the export starts. The completion handler must still run and report
    // cancelled, with the error code cancelled.
    session->cancelExport();
    EXPECT_EQ(runToEnd(session), ExportStatus::cancelled);
    EXPECT_EQ(session->error()->code, media::MediaError::Code::cancelled);
    EXPECT_FALSE(fs::exists(output));
}

TEST_F(ExportSessionTest, SessionsNeedAFileAssetAndAKnownPreset) {
    // An unknown preset name or a null asset yields no session.
    EXPECT_FALSE(ExportSession::create(media::VideoAsset::create(clip), "LowQuality"));
    EXPECT_FALSE(ExportSession::create(nullptr, media::exportPresetHighestQuality));

    std::shared_ptr<ExportSession> seen;
    // The observer receives each session as it is created. Resetting it with an empty function
    // keeps later sessions from being captured.
    ExportSession::observeCreatedSessions([&](const auto& session) { seen = session; });
    auto made = ExportSession::create(media::VideoAsset::create(clip), media::exportPresetHighestQuality);
    ExportSession::observeCreatedSessions({});
    EXPECT_EQ(seen, made);
}

TEST_F(ExportSessionTest, AFileThatIsNotMediaFailsToExport) {
    const auto notMedia = scratch.path() / "notes.mp4";
    // A text file with a video's extension must fail as unreadableFile and produce no output.
    testing_support::writeTextFile(notMedia, "not a movie");
    auto session =
        ExportSession::create(media::VideoAsset::create(notMedia), media::exportPresetHighestQuality);
    session->setOutputURL(scratch.path() / "out.mp4");
    EXPECT_EQ(runToEnd(session), ExportStatus::failed);
    EXPECT_EQ(session->error()->code, media::MediaError::Code::unreadableFile);
    EXPECT_FALSE(fs::exists(scratch.path() / "out.mp4"));
}

} // namespace
