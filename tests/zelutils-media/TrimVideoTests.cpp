/*
 * Runs zel::trimVideo on a real 8-second clip and checks where the export lands, what the
 * completion receives, and what is printed to standard output around it. Each test points
 * XDG_DATA_HOME at its own directory, so the documents folder that FileManager reports is fresh
 * and starts empty, while the clip is written once for the whole suite. The trim helper turns
 * seconds into times on a 600 timescale, captures stdout, waits for the completion and then for
 * the export queue, because some messages are printed after the completion on the export's thread.
 * The cases cover replacement, sub-folders, names that escape the folder, cancellation, failure
 * and an asset with no file.
 */
#include "TestClip.h"
#include "platform/foundation/files/FileManager.h"
#include "platform/foundation/process/StandardOutput.h"
#include "platform/media/ExportSession.h"
#include "platform/media/VideoAsset.h"
#include "testing/TemporaryDirectory.h"
#include "zelutils/foundation/media/TrimVideo.h"

#include <cmath>
#include <future>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using media::MediaTime;

// The defaults stand for a completion that never ran, since only the completion sets called to
// true.
struct TrimOutcome {
    bool called = false;
    bool success = false;
    std::optional<fs::path> file;
    // Everything written to standard output, with "completion" where the completion ran.
    std::string output;
};

// A real 8-second clip, and a data home of its own for each test so the
// documents folder starts empty.
class TrimVideoTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // A static raw pointer keeps the directory, and the clip inside it, alive across every
        // test until TearDownTestSuite deletes it.
        folder = new testing_support::TemporaryDirectory();
        clip = folder->path() / "source.mp4";
        auto written = testing_media::writeTestClip(clip, {.seconds = 8});
        ASSERT_TRUE(written) << written.error();
    }
    static void TearDownTestSuite() { delete folder; }

    // Runs after the members are built, so home has already pointed XDG_DATA_HOME at this test's
    // dataHome when the documents folder is looked up.
    void SetUp() override { documents = *foundation::FileManager::documentsDirectory(); }

    TrimOutcome trim(double start, double end, const std::string& name,
                     std::shared_ptr<media::Asset> asset = nullptr) {
        // A null asset means the shared source clip.
        if (!asset)
            asset = media::VideoAsset::create(clip);
        // The promise is shared with the completion, so it stays alive for as long as the lambda
        // holds it, whichever thread runs it.
        auto done = std::make_shared<std::promise<TrimOutcome>>();
        // Capture starts before trimVideo is called, so messages it prints at once are caught too.
        testing::internal::CaptureStdout();
        zel::trimVideo(asset, MediaTime::fromSeconds(start, 600), MediaTime::fromSeconds(end, 600), name,
                       [done](bool success, std::optional<fs::path> file) {
                           foundation::printLine("completion");
                           // Sets called and the result; output is left empty here and filled in
                           // after capture ends.
                           done->set_value({true, success, std::move(file), {}});
                       });
        auto future = done->get_future();
        // The last line follows the completion on the export's thread: wait for the queue to pass it.
        TrimOutcome outcome;
        // On a timeout the outcome keeps its defaults, with called false, so the test fails on
        // that instead of hanging.
        if (future.wait_for(std::chrono::seconds(60)) == std::future_status::ready)
            outcome = future.get();
        // Always runs, so any message posted after the completion has been printed before capture
        // stops.
        waitForExportQueue();
        outcome.output = testing::internal::GetCapturedStdout();
        return outcome;
    }

    // Runs an empty export through the export queue: once its completion has
    // run, everything posted before it has finished.
    void waitForExportQueue() {
        auto marker =
            media::ExportSession::create(media::VideoAsset::create(clip), media::exportPresetHighestQuality);
        // Cancelled before it starts, so exporting it does no work and only its completion is
        // queued, behind everything posted earlier.
        marker->cancelExport();
        std::promise<void> passed;
        marker->exportAsynchronously([&] { passed.set_value(); });
        // Waiting on passed is what makes this a barrier; the 60-second bound turns a stalled
        // queue into a failed assertion.
        ASSERT_EQ(passed.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    }

    static inline testing_support::TemporaryDirectory* folder = nullptr;
    static inline fs::path clip;
    testing_support::TemporaryDirectory dataHome;
    // Declared after dataHome because it reads dataHome's path while being built, and members are
    // built in declaration order.
    testing_support::ScopedEnvironmentVariable home{"XDG_DATA_HOME", dataHome.path().c_str()};
    fs::path documents;
};

TEST_F(TrimVideoTest, ExportsTheRangeIntoTheDocumentsFolder) {
    const auto outcome = trim(2, 5, "clip2");
    const auto expected = documents / "clip2.mp4";
    EXPECT_EQ(documents.filename(), "Documents");
    // Documents sits one folder below dataHome/containers/apps.
    EXPECT_EQ(documents.parent_path().parent_path(), dataHome.path() / "containers" / "apps");
    ASSERT_TRUE(outcome.success);
    EXPECT_EQ(outcome.file, expected);
    // The success message is printed before the completion runs; 5 − 2 gives the 3-second duration
    // checked below.
    EXPECT_EQ(outcome.output, "exported at " + expected.string() + "\ncompletion\n");
    EXPECT_NEAR(media::VideoAsset::create(expected)->duration().seconds(), 3.0, 0.05);
}

TEST_F(TrimVideoTest, ASecondExportWithTheSameNameReplacesTheFirst) {
    ASSERT_TRUE(trim(0, 2, "clip2").success);
    const auto second = trim(2, 6, "clip2");
    ASSERT_TRUE(second.success);
    const auto file = documents / "clip2.mp4";
    // The folder step meets the earlier file and says so, once; the export goes on.
    const auto lines = second.output;
    EXPECT_TRUE(lines.starts_with("filesystem error: cannot create directories")) << lines;
    EXPECT_NE(lines.find(file.string()), std::string::npos) << lines;
    EXPECT_TRUE(lines.ends_with("exported at " + file.string() + "\ncompletion\n")) << lines;
    // Three lines: the folder error, the "exported at" line and "completion". The replacing export
    // covers 6 − 2 = 4 seconds.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
    EXPECT_NEAR(media::VideoAsset::create(file)->duration().seconds(), 4.0, 0.05);
}

TEST_F(TrimVideoTest, NamesMayHoldSubFolders) {
    // Slashes in the name become nested folders under documents, and the last part gets ".mp4".
    const auto outcome = trim(0, 3, "trips/day one/clip");
    ASSERT_TRUE(outcome.success);
    EXPECT_TRUE(fs::is_regular_file(documents / "trips" / "day one" / "clip.mp4"));
    EXPECT_EQ(outcome.output,
              "exported at " + (documents / "trips/day one/clip.mp4").string() + "\ncompletion\n");
}

TEST_F(TrimVideoTest, NamesThatLeadOutOfTheDocumentsFolderAreRefusedWithoutWritingAnything) {
    testing_support::TemporaryDirectory elsewhere;
    // An absolute path, a leading "..", a path that climbs two levels after descending one, a bare
    // "..", and "a/..", which resolves to the documents folder itself. Each is refused with a
    // false completion, no file and no other output.
    for (const std::string& name : {(elsewhere.path() / "escaped").string(), std::string("../escaped"),
                                    std::string("a/../../escaped"), std::string(".."), std::string("a/..")}) {
        const auto outcome = trim(0, 2, name);
        EXPECT_TRUE(outcome.called) << name;
        EXPECT_FALSE(outcome.success) << name;
        EXPECT_FALSE(outcome.file) << name;
        EXPECT_EQ(outcome.output, "completion\n") << name;
    }
    // Nothing was created inside documents or the other directory, or in either folder above
    // documents.
    EXPECT_TRUE(fs::is_empty(documents));
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
    EXPECT_FALSE(fs::exists(documents.parent_path() / "escaped.mp4"));
    EXPECT_FALSE(fs::exists(documents.parent_path().parent_path() / "escaped.mp4"));
}

TEST_F(TrimVideoTest, ACancelledExportCallsTheCompletionBeforeItsMessage) {
    // Every session made while the observer is set is cancelled as soon as it is created. The
    // empty observer afterwards lets sessions in later tests run normally.
    media::ExportSession::observeCreatedSessions([](const auto& session) { session->cancelExport(); });
    const auto outcome = trim(0, 2, "clip2");
    media::ExportSession::observeCreatedSessions({});
    ASSERT_TRUE(outcome.called);
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(outcome.file);
    // The completion is printed before the "cancelled" message, which is why trim waits on the
    // export queue after the completion.
    EXPECT_EQ(outcome.output, "completion\ncancelled The export was cancelled\n");
    EXPECT_FALSE(fs::exists(documents / "clip2.mp4"));
}

TEST_F(TrimVideoTest, AFailedExportCallsTheCompletionBeforeItsMessage) {
    // Half a range is as much a mistake as a backward one: neither exports the whole clip.
    for (const auto& [start, end] :
         std::initializer_list<std::pair<double, double>>{{5, 2}, {NAN, 2}, {2, NAN}}) {
        const auto outcome = trim(start, end, "refused");
        ASSERT_TRUE(outcome.called) << start << "-" << end;
        EXPECT_FALSE(outcome.success) << start << "-" << end;
        EXPECT_TRUE(outcome.output.starts_with("completion\nfailed ")) << outcome.output;
        EXPECT_FALSE(fs::exists(documents / "refused.mp4")) << start << "-" << end;
    }
}

// No session, no completion and no output, so the caller gets no answer at all. This is why the
// test calls trimVideo directly: the trim helper would wait its full 60 seconds.
TEST_F(TrimVideoTest, AnAssetWithoutAFileGetsNoSessionAndNoCompletion) {
    class Unfiled final : public media::Asset {
        MediaTime duration() const override { return MediaTime::make(8, 1); }
    };
    bool called = false;
    testing::internal::CaptureStdout();
    zel::trimVideo(std::make_shared<Unfiled>(), MediaTime::zero(), MediaTime::make(2, 1), "clip",
                   [&](bool, auto) { called = true; });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(called);
    EXPECT_FALSE(fs::exists(documents / "clip.mp4"));
}

} // namespace
