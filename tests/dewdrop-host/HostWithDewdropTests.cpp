/*
 * End-to-end tests that run a WidgetHost against a ServeProcess started from the fixture's bundle.
 * The host has two outputs: a PNG output that draws files on disk, and a bar output that writes
 * JSON lines into an in-memory stream. A hand-moved clock and the main run loop drive everything.
 * Each test waits on the run loop through runUntil, then reads the outcome back from the host's
 * KindSchedule, the picture file and the parsed bar lines. SetUp must run the fixture's own SetUp
 * first, because the extension's options use the fixture's m_appex, m_root and loopback
 * certificates. The failure tests kill, freeze or replace the extension and check that the last
 * timeline stays and the error is reported.
 */
#include "app/dewdrop-host/core/WidgetHost.h"
#include "app/dewdrop-host/glue/ServeProcess.h"
#include "app/dewdrop-host/outputs/BarOutput.h"
#include "app/dewdrop-host/outputs/PngOutput.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "tests/dewdrop-host/ManualHostClock.h"
#include "tests/dewdrop-host/PngCheck.h"
#include "tests/widget/DewdropFixture.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

using namespace dewdrophost;
using namespace host_testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// The one widget kind every host here is created for, and the key for each schedule, image path
// and bar output lookup.
const std::string rectangular = "lockScreenRectangularWidget";

bool runUntil(const std::function<bool()>& done) {
    // Callers assert on the result, so a condition that never comes true fails the test after one
    // minute instead of hanging it.
    return foundation::RunLoop::main().runUntil(done, std::chrono::minutes(1));
}

std::string fileBytes(const fs::path& path) {
    // Binary mode keeps the PNG bytes unchanged. A file that cannot be opened yields an empty
    // string, which isCompletePng rejects.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The host's pieces with the real extension in its bundle against a loopback
// backend, on a clock the test moves: only the extension's own work takes time.
class HostWithDewdrop : public widget_testing::DewdropEndToEnd {
protected:
    void SetUp() override {
        DewdropEndToEnd::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        m_extension = std::make_unique<ServeProcess>(m_clock, options(m_appex / "Dewdrop"));
        // The host takes the extension by reference, so the extension is built first and kept in a
        // member that outlives the host.
        m_host = WidgetHost::create(m_clock, *m_extension, {rectangular}, [] { return true; });
        m_png = PngOutput::create(*m_extension, m_root.path() / "out", 1);
        m_host->addOutput(m_png);
        // Both outputs receive each shown widget. The bar output writes into m_bar, which barLines
        // parses back.
        m_host->addOutput(std::make_shared<BarOutput>(m_bar, rectangular));
    }

    ServeProcess::Options options(const fs::path& executable) {
        // answerLimit gives the "within 30 s" text the silent case expects, and the 1 s restart
        // delay is what the kill test's 2 s advance passes. XDG_DATA_HOME keeps the extension's
        // data inside the test's root. SSL_CERT_FILE makes it accept the loopback backend's
        // certificates. TZ fixes which local midnight the policy reload lands on.
        return {.executable = executable,
                .answerLimit = 30s,
                .restart = Backoff{1s, 1min},
                .environment = {{"XDG_DATA_HOME", (m_root.path() / "data").string()},
                                {"SSL_CERT_FILE", loopback::Pki::shared().anchorsFile()},
                                {"TZ", "Europe/Berlin"}}};
    }

    // Dereferenced without a check, which is valid only for the kind the host was created with.
    const KindSchedule& schedule() const { return *m_host->schedule(rectangular); }

    void startAndWaitForTheFirstPicture() {
        m_host->start();
        // The host status is streamed on failure so that a stalled start shows its state.
        ASSERT_TRUE(runUntil([&] { return m_png->drawnCount() == 1; })) << m_host->status();
        ASSERT_EQ(m_png->failedCount(), 0u);
    }

    std::vector<foundation::JsonValue> barLines() const {
        std::vector<foundation::JsonValue> lines;
        std::istringstream stream(m_bar.str());
        // Each line is parsed as its own JSON value, so back() is the latest state the bar output
        // wrote.
        for (std::string line; std::getline(stream, line);)
            lines.push_back(foundation::JsonValue::parse(line));
        return lines;
    }

    // The clock starts at the current real time floored to a whole second, so the backend sees a
    // current time and the clock lines up with the extension's whole-second dates.
    ManualHostClock m_clock{std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())};
    // Members are destroyed in reverse order, so the outputs and host go before the extension, and
    // the extension before the clock they all refer to.
    std::unique_ptr<ServeProcess> m_extension;
    std::shared_ptr<WidgetHost> m_host;
    std::shared_ptr<PngOutput> m_png;
    std::ostringstream m_bar;
};

TEST_F(HostWithDewdrop, ShowsTheServedTimelineAsAPictureAndABarLine) {
    storeCredential(credential());
    startAndWaitForTheFirstPicture();
    EXPECT_TRUE(isCompletePng(fileBytes(m_png->imagePath(rectangular))));
    const auto lines = barLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["class"], "due");
    EXPECT_EQ(lines.back()["text"], "Water 2 plants");
    // The extension's policy: the next local midnight.
    const auto next = schedule().nextReload();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->reason, ReloadReason::policy);
    EXPECT_GT(next->date, m_clock.now());
    // 25 h rather than 24 h leaves room for a 25-hour local day at a daylight-saving change.
    EXPECT_LE(next->date, m_clock.now() + 25h);
    // One start means the first picture needed no restart.
    EXPECT_EQ(m_extension->startCount(), 1u);
}

TEST_F(HostWithDewdrop, AKilledOrSilentExtensionIsRestartedWhileTheLastTimelineStays) {
    storeCredential(credential());
    startAndWaitForTheFirstPicture();

    struct Case {
        const char* name;
        int signal;
        std::string error;
    };
    // SIGKILL ends the process, so the host sees it stop at once. SIGSTOP keeps it alive but mute,
    // so only the 30 s answer limit, counted on the manual clock, can end the request.
    for (const auto& testCase : {Case{"killed", SIGKILL, "the extension stopped (killed by signal 9)"},
                                 Case{"silent", SIGSTOP, "the extension did not answer within 30 s"}}) {
        SCOPED_TRACE(testCase.name);
        // Captured before the failure so the check afterwards proves the shown entry survived it.
        const auto shownEntry = schedule().entryAt(m_clock.now())->json;
        const auto pid = m_extension->pid();
        ASSERT_TRUE(pid);
        const auto starts = m_extension->startCount();
        // The reload is asked for before the signal, so a request is in flight when the extension
        // dies or freezes.
        m_host->reloadAll();
        ASSERT_EQ(::kill(*pid, testCase.signal), 0);
        if (testCase.signal == SIGSTOP) {
            // Real time runs only on the run loop. 100 ms lets the request reach the stopped
            // process while the manual clock stands still, so no timeout has fired yet.
            foundation::RunLoop::main().runFor(100ms);
            EXPECT_TRUE(schedule().reloadInFlight()) << "a stopped extension answers nothing";
            // Moving exactly the 30 s answerLimit reaches the timeout's wake.
            m_clock.advance(30s);
        }
        ASSERT_TRUE(runUntil([&] { return schedule().failuresInRow() == 1; }));
        EXPECT_EQ(schedule().lastError(), testCase.error);
        EXPECT_EQ(schedule().entryAt(m_clock.now())->json, shownEntry);
        EXPECT_EQ(schedule().nextReload()->reason, ReloadReason::backoff);
        EXPECT_NE(m_host->status().find("(backoff)"), std::string::npos) << m_host->status();
        EXPECT_NE(barLines().back()["tooltip"].get<std::string>().find(testCase.error), std::string::npos);

        // The extension comes back after its restart backoff, the timeline
        // after the host's: the next request is answered.
        m_clock.advance(2s);
        ASSERT_TRUE(runUntil([&] { return schedule().failuresInRow() == 0 && !schedule().reloadInFlight(); }))
            << m_host->status();
        EXPECT_EQ(m_extension->startCount(), starts + 1);
        EXPECT_EQ(schedule().nextReload()->reason, ReloadReason::policy);
        // A different pid shows that a fresh process answered, not the stopped one resumed.
        EXPECT_NE(*m_extension->pid(), *pid);
    }
}

TEST_F(HostWithDewdrop, AnExtensionThatAnswersNonsenseIsStoppedAndReported) {
    struct Case {
        const char* name;
        std::string script;
        std::string error;
    };
    // Each script reads the one request line and then misbehaves. "exec sleep 60" keeps the
    // process alive so the error comes from the answer rather than from an exit. The endless case
    // writes 'a' forever with no newline, past maximumLineLength.
    const std::vector<Case> cases{
        {"not JSON", "read line; echo 'not json'; exec sleep 60",
         "the extension wrote something that is no answer"},
        {"no id", "read line; echo '{\"result\":1}'; exec sleep 60",
         "the extension wrote something that is no answer"},
        {"endless line", "read line; exec tr '\\0' a < /dev/zero",
         "the extension wrote an answer longer than the host reads"},
        {"an error", "read line; echo '{\"id\":1,\"error\":\"no\"}'; exec sleep 60",
         "the extension answered an error: no"},
        {"not a timeline", "read line; echo '{\"id\":1,\"result\":[]}'; exec sleep 60",
         "the timeline is not an object"},
        {"exits", "exit 3", "the extension stopped (exit code 3)"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto script = m_root.path() / "fake-extension";
        // The previous case's script is removed first so each case writes its own file.
        fs::remove(script);
        testing_support::writeTextFile(script, "#!/bin/sh\n" + testCase.script + "\n");
        // owner_all gives the owner read, write and execute, so the script can run as the
        // extension executable.
        fs::permissions(script, fs::perms::owner_all);
        auto options = this->options(script);
        options.maximumLineLength = 64 * 1024;
        // A separate extension and host per case, on the fixture's clock. The host is declared
        // later, so it is destroyed before its extension at the end of each iteration.
        ServeProcess extension(m_clock, options);
        auto host = WidgetHost::create(m_clock, extension, {rectangular}, [] { return true; });
        host->start();
        ASSERT_TRUE(runUntil([&] { return host->schedule(rectangular)->failuresInRow() == 1; }));
        EXPECT_EQ(host->schedule(rectangular)->lastError(), testCase.error);
    }
}

TEST_F(HostWithDewdrop, AReaderNeverSeesABrokenPictureWhileItIsRedrawn) {
    storeCredential(credential());
    startAndWaitForTheFirstPicture();
    const fs::path picture = m_png->imagePath(rectangular);
    std::atomic<bool> done = false;
    std::atomic<int> reads = 0;
    std::atomic<int> broken = 0;
    // A second thread reads the picture nonstop while the main thread redraws it, so reads overlap
    // the rewrites.
    std::thread reader([&] {
        while (!done) {
            if (!isCompletePng(fileBytes(picture)))
                ++broken;
            ++reads;
        }
    });
    // The two entries differ and alternate, so every show is a change that is drawn again.
    const std::vector<foundation::JsonValue> entries{
        {{"date", "2025-06-10T09:30:00+02:00"}, {"watering", {{"todayTasks", {{{"name", "Fern"}}}}}}},
        {{"date", "2025-06-10T09:30:00+02:00"},
         {"watering", {{"overdueTasks", {{{"name", "Ivy"}, {"day", 2}}}}}}}};
    for (unsigned rewrite = 1; rewrite <= 1000; ++rewrite) {
        m_png->show(ShownWidget{rectangular, entries[rewrite % 2]});
        // drawnCount includes the first picture, so after rewrite n it is n + 1; for example, 2
        // after the first show.
        ASSERT_TRUE(runUntil([&] { return m_png->drawnCount() == rewrite + 1; }));
    }
    done = true;
    reader.join();
    EXPECT_EQ(m_png->failedCount(), 0u);
    EXPECT_EQ(broken, 0) << "of " << reads << " reads";
    // More than 1000 reads shows the reader kept running through the 1000 rewrites.
    EXPECT_GT(reads, 1000);
}

} // namespace
