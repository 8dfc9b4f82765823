/*
 * Runs the built host executable as a child process on the real clock, with a bundle whose
 * extension is a symlink to FAKE_EXTENSION. The test reads the request log that extension writes
 * to learn when timelines were asked for. Each logged request holds its receive time and the
 * policy date its answer set. The test waits for the first request, checks the host uses no CPU
 * until just before that date, and checks the second request arrives within 100 ms after it.
 */
#include "testing/TemporaryDirectory.h"
#include "tools/child-process/ChildProcess.h"
#include "tools/child-process/ProcessTimes.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

// One log line: two integers, the receive time in nanoseconds and the policy date in seconds, both
// counted from the system clock's epoch as sinceEpoch is.
struct Request {
    std::chrono::nanoseconds received;
    std::chrono::seconds policyDate;
};

std::vector<Request> loggedRequests(const fs::path& log) {
    std::vector<Request> requests;
    std::ifstream file(log);
    long long received = 0;
    long long due = 0;
    // Reading stops at end of file or at the first token that fails to parse. A log not yet
    // created gives an empty list.
    while (file >> received >> due)
        requests.push_back({std::chrono::nanoseconds(received), std::chrono::seconds(due)});
    return requests;
}

std::chrono::nanoseconds sinceEpoch() {
    return std::chrono::system_clock::now().time_since_epoch();
}

} // namespace

// The host's own process, on the real clock: the reload comes at the
// policy's date, and the host sleeps until then.
TEST(RealTimeReload, ReloadsAtTheAfterDateAndSleepsUntilThen) {
    testing_support::TemporaryDirectory root;
    const fs::path app = root.path() / "Garden.app";
    const fs::path appex = app / "PlugIns" / "Dewdrop.appex";
    fs::create_directories(appex);
    // A link: the stand-in finds the build's libraries beside its own path.
    fs::create_symlink(FAKE_EXTENSION, appex / "Dewdrop");
    testing_support::writeTextFile(
        app / "Info.plist",
        R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
        "<key>CFBundleIdentifier</key><string>app.dewdrop.realtime</string></dict></plist>");
    const fs::path runtime = root.path() / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    const fs::path log = root.path() / "requests.log";

    // With inheritEnvironment off, the host sees only these variables and this minimal PATH, so
    // every XDG directory points into the temporary root. The log path is passed as
    // FAKE_EXTENSION_LOG.
    auto host = childprocess::ChildProcess::start(
        {.arguments = {HOST_EXECUTABLE, "--bundle", app.string(), "--kind", "lockScreenCircularWidget",
                       "--no-png"},
         .environment = {{"XDG_RUNTIME_DIR", runtime.string()},
                         {"XDG_DATA_HOME", (root.path() / "data").string()},
                         {"XDG_CONFIG_HOME", (root.path() / "config").string()},
                         {"FAKE_EXTENSION_LOG", log.string()},
                         {"PATH", "/usr/bin:/bin"}},
         .inheritEnvironment = false});
    ASSERT_TRUE(host) << host.error();

    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // Polls every 10 ms for up to 30 s of steady time until the first request is logged.
    while (loggedRequests(log).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    const auto first = loggedRequests(log);
    ASSERT_EQ(first.size(), 1u);
    const std::chrono::nanoseconds due = first[0].policyDate;

    // Settled after the answer; quiet until just before the date.
    std::this_thread::sleep_for(
        std::chrono::nanoseconds(std::max(0ns, first[0].received + 500ms - sinceEpoch())));
    const auto cpuBefore = childprocess::cpuMilliseconds(host->pid());
    // The window closes 150 ms before the due date D, so it runs from received + 500 ms to D − 150
    // ms and the reload's own work is not counted.
    std::this_thread::sleep_for(std::chrono::nanoseconds(std::max(0ns, due - 150ms - sinceEpoch())));
    const auto cpuAfter = childprocess::cpuMilliseconds(host->pid());
    EXPECT_EQ(loggedRequests(log).size(), 1u) << "no reload before the date";
    ASSERT_TRUE(cpuBefore && cpuAfter);
    // An exact zero: any CPU time charged to the host during the window fails the test.
    EXPECT_EQ(*cpuAfter - *cpuBefore, 0.0) << "the host used CPU while waiting";

    // Polls every 5 ms, giving up 5 s past the due date.
    while (loggedRequests(log).size() < 2 && sinceEpoch() < due + 5s)
        std::this_thread::sleep_for(5ms);
    const auto both = loggedRequests(log);
    ASSERT_GE(both.size(), 2u);
    // Lateness runs from the policy date to the logged receipt; for example, a receipt 40 ms after
    // the due date gives 40.
    const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(both[1].received - due);
    EXPECT_GE(late.count(), 0);
    EXPECT_LT(late.count(), 100) << "the reload came " << late.count() << " ms after the date";
}
