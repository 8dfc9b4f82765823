/*
 * Tests that outside events lead to timeline reloads of a WidgetHost. The host is driven by a
 * manual clock and a scripted extension that counts the requests sent to it. Credential writes
 * reach the host through ContainerWatcher, which settles a burst into one reload after its quiet
 * period. NetworkReturn reloads only when the network comes back. The control socket answers the
 * user's commands on the main loop, and a second server on the same path is refused.
 */
#include "app/dewdrop-host/core/NetworkReturn.h"
#include "app/dewdrop-host/core/WidgetHost.h"
#include "app/dewdrop-host/glue/ContainerWatcher.h"
#include "app/dewdrop-host/glue/ControlSocket.h"
#include "platform/foundation/files/SettingsStore.h"
#include "platform/foundation/runloop/RunLoop.h"
#include "testing/TemporaryDirectory.h"
#include "tests/dewdrop-host/ManualHostClock.h"
#include "tests/dewdrop-host/ScriptedExtension.h"

#include <cstring>
#include <future>
#include <glib.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace dewdrophost;
using foundation::Date;
using namespace host_testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

const Date start = Date(std::chrono::seconds(1772438400));
const std::string circularKind = "lockScreenCircularWidget";

// A host whose timeline never asks again by itself, so every request counts
// an event.
class HostEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // The host starts, then its first requests are answered so that sentCount counts only what
        // each test causes.
        m_host = WidgetHost::create(m_clock, m_extension, {circularKind}, [] { return true; });
        m_host->start();
        answerAll();
        m_extension.sentCount = 0;
    }

    // Each answer carries a single entry at the current time with a never policy, so no later
    // request follows from it.
    void answerAll() {
        while (!m_extension.pending.empty())
            m_extension.answer(timelineJson({m_clock.now()}, {{"kind", "never"}}));
    }

    ManualHostClock m_clock{start};
    ScriptedExtension m_extension;
    std::shared_ptr<WidgetHost> m_host;
};

TEST_F(HostEvents, ABurstOfCredentialWritesGivesOneReload) {
    testing_support::TemporaryDirectory root;
    testing_support::ScopedEnvironmentVariable data("XDG_DATA_HOME", root.path().c_str());
    auto store = foundation::SettingsStore::named("group.app.dewdrop.events");
    ASSERT_TRUE(store);
    // Every settled change to the settings file calls reloadAll, whose requests show up in
    // sentCount.
    auto watcher = ContainerWatcher::watch(m_clock, store->filePath(), [&] { m_host->reloadAll(); });
    ASSERT_TRUE(watcher) << watcher.error();

    const auto write = [&](const std::string& token) {
        const std::string json = "\"" + token + "\"";
        ASSERT_TRUE(store->set("accessToken", foundation::Data(json.begin(), json.end())));
    };
    // Signing in: the credential, the settings, the credential again.
    for (int round = 0; round < 5; ++round) {
        write("token-" + std::to_string(round));
        store->set("units", std::string("metric"));
    }
    // The events come in from inotify through the loop.
    foundation::RunLoop::main().runFor(300ms);
    EXPECT_EQ(m_extension.sentCount, 0) << "nothing before the burst has settled";
    // Advancing by the quiet period turns the whole burst into one request.
    m_clock.advance(ContainerWatcher::quiet);
    EXPECT_EQ(m_extension.sentCount, 1);
    answerAll();

    // Rewriting the same content, or a file beside it, is no change.
    write("token-4");
    testing_support::writeTextFile(store->filePath().parent_path() / "other.plist", "x");
    foundation::RunLoop::main().runFor(300ms);
    m_clock.advance(ContainerWatcher::quiet);
    EXPECT_EQ(m_extension.sentCount, 1);

    // Signing out is a change too.
    ASSERT_TRUE(store->remove("accessToken"));
    foundation::RunLoop::main().runFor(300ms);
    m_clock.advance(ContainerWatcher::quiet);
    EXPECT_EQ(m_extension.sentCount, 2);
}

TEST_F(HostEvents, TheNetworkComingBackGivesOneReload) {
    struct Case {
        const char* name;
        std::vector<bool> changes;
        int reloads;
    };
    const std::vector<Case> cases{
        {"lost and back", {false, true}, 1},
        {"back, then routes changing while up", {false, true, true, true}, 1},
        {"up all along", {true, true}, 0},
        {"lost twice in a row, then back", {false, false, true}, 1},
        {"lost and back twice", {false, true, false, true}, 2},
        {"lost", {false}, 0},
    };
    // A fresh NetworkReturn per case, so no state carries across cases. Per the cases, a reload
    // follows only a report of available that comes after a loss.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_extension.sentCount = 0;
        NetworkReturn network([&] { m_host->reloadAll(); });
        for (bool available : testCase.changes) {
            network.changed(available);
            // Answering at once keeps each reload to a single counted request.
            answerAll();
        }
        EXPECT_EQ(m_extension.sentCount, testCase.reloads);
    }
}

class ControlSocketTest : public ::testing::Test {
protected:
    // The client blocks; the server answers on the main loop meanwhile.
    std::expected<std::string, std::string> send(const std::string& command) {
        std::promise<std::expected<std::string, std::string>> promise;
        auto answer = promise.get_future();
        std::thread client([&] {
            // Runs on a separate thread because sendControlCommand blocks until the server on the
            // main loop replies.
            promise.set_value(sendControlCommand(m_socket, command));
            // The loop may be waiting with nothing of its own to do.
            g_main_context_wakeup(nullptr);
        });
        // Gives up after ten seconds, and the future's result is read only after the client thread
        // has joined.
        foundation::RunLoop::main().runUntil([&] { return answer.wait_for(0s) == std::future_status::ready; },
                                             10s);
        client.join();
        return answer.get();
    }

    testing_support::TemporaryDirectory m_folder;
    fs::path m_socket = m_folder.path() / "control";
    std::vector<std::string> m_commands;
};

TEST_F(ControlSocketTest, AnswersTheUsersCommandsAndNothingElse) {
    auto server = ControlServer::listen(m_socket, [&](const std::string& command) {
        m_commands.push_back(command);
        return "answer to " + command + "\n";
    });
    ASSERT_TRUE(server) << server.error();
    struct stat status {};
    ASSERT_EQ(::lstat(m_socket.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    // No group or other permission bits may be set on the socket.
    EXPECT_EQ(status.st_mode & 077, 0u) << "only the user may connect";

    EXPECT_EQ(send("status"), "answer to status\n");
    EXPECT_EQ(send("reload"), "answer to reload\n");
    const auto overlong = send(std::string(200, 'x'));
    EXPECT_EQ(overlong, "error: the command is too long\n") << (overlong ? "" : overlong.error());
    // The overlong command got an error reply and never reached the handler.
    EXPECT_EQ(m_commands, (std::vector<std::string>{"status", "reload"}));

    // A second host on the same socket is refused while the first answers.
    auto second = ControlServer::listen(m_socket, [](const std::string&) { return std::string(); });
    ASSERT_FALSE(second);
    EXPECT_NE(second.error().find("another dewdrop-host is running"), std::string::npos);
}

TEST_F(ControlSocketTest, ASocketLeftByAHostThatIsGoneIsReplaced) {
    // Binds a socket at the path and closes it with no listener, leaving a socket file like one
    // from a host that exited.
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, m_socket.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(descriptor);
    auto server = ControlServer::listen(m_socket, [](const std::string&) { return std::string("ok\n"); });
    ASSERT_TRUE(server) << server.error();
    EXPECT_EQ(send("status"), "ok\n");
}

} // namespace
