#include "testing/TemporaryDirectory.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

struct Request {
    std::chrono::nanoseconds received;
    std::chrono::seconds policyDate;
};

std::vector<Request> loggedRequests(const fs::path& log) {
    std::vector<Request> requests;
    std::ifstream file(log);
    long long received = 0;
    long long due = 0;
    while (file >> received >> due)
        requests.push_back({std::chrono::nanoseconds(received), std::chrono::seconds(due)});
    return requests;
}

// utime + stime of a process, in clock ticks.
long long cpuTicks(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Fields after the command name, which may hold spaces, closed by the last ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long long utime = 0;
    long long stime = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 14)
            utime = std::stoll(field);
        if (index == 15) {
            stime = std::stoll(field);
            break;
        }
    }
    return utime + stime;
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
    fs::copy_file(FAKE_EXTENSION, appex / "Dewdrop");
    testing_support::writeTextFile(
        app / "Info.plist",
        R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
        "<key>CFBundleIdentifier</key><string>app.dewdrop.realtime</string></dict></plist>");
    const fs::path runtime = root.path() / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    const fs::path log = root.path() / "requests.log";

    const std::vector<std::string> environment{"XDG_RUNTIME_DIR=" + runtime.string(),
                                               "XDG_DATA_HOME=" + (root.path() / "data").string(),
                                               "XDG_CONFIG_HOME=" + (root.path() / "config").string(),
                                               "FAKE_EXTENSION_LOG=" + log.string(), "PATH=/usr/bin:/bin"};
    const std::vector<std::string> arguments{
        HOST_EXECUTABLE, "--bundle", app.string(), "--kind", "lockScreenCircularWidget", "--no-png"};
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);
    pid_t host = 0;
    ASSERT_EQ(::posix_spawn(&host, HOST_EXECUTABLE, nullptr, nullptr, argv.data(), envp.data()), 0);
    struct Stop {
        pid_t pid;
        ~Stop() {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    } stop{host};

    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (loggedRequests(log).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    const auto first = loggedRequests(log);
    ASSERT_EQ(first.size(), 1u);
    const std::chrono::nanoseconds due = first[0].policyDate;

    // Settled after the answer; quiet until just before the date.
    std::this_thread::sleep_for(
        std::chrono::nanoseconds(std::max(0ns, first[0].received + 500ms - sinceEpoch())));
    const long long ticksBefore = cpuTicks(host);
    std::this_thread::sleep_for(std::chrono::nanoseconds(std::max(0ns, due - 150ms - sinceEpoch())));
    const long long ticksAfter = cpuTicks(host);
    EXPECT_EQ(loggedRequests(log).size(), 1u) << "no reload before the date";
    EXPECT_EQ(ticksAfter - ticksBefore, 0) << "the host used CPU while waiting";

    while (loggedRequests(log).size() < 2 && sinceEpoch() < due + 5s)
        std::this_thread::sleep_for(5ms);
    const auto both = loggedRequests(log);
    ASSERT_GE(both.size(), 2u);
    const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(both[1].received - due);
    EXPECT_GE(late.count(), 0);
    EXPECT_LT(late.count(), 100) << "the reload came " << late.count() << " ms after the date";
}
