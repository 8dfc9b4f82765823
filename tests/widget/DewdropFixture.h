/*
 * Builds a companion app bundle for each test in a temporary directory. It holds the extension's
 * executable and resources under PlugIns, plists that point the extension at a loopback HTTPS
 * server, and that server's certificate. It then runs the executable as a child process with a
 * fixed environment. SetUp must run before storeCredential and dewdrop, since both use m_root and
 * dewdrop uses m_appex. Both set XDG_DATA_HOME to m_root/data, so the child finds the token stored
 * there. m_server records each request for the tests to inspect.
 */
#pragma once

#include "platform/foundation/files/SettingsStore.h"
#include "tests/support/testing/TemporaryDirectory.h"
#include "tools/child-process/ChildProcess.h"
#include "tools/loopback-https/HttpsServer.h"
#include "tools/loopback-https/Pki.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace widget_testing {

namespace fs = std::filesystem;

// The body served on an accepted request: two tasks today, none overdue and one upcoming.
inline constexpr const char* served =
    R"({"watering":{"overdueTasks":[],"todayTasks":[{"userPlantId":7,"name":"Fern","intervalDays":7,"day":0},)"
    R"({"userPlantId":8,"name":"Ivy","intervalDays":3,"day":0}],"upcomingTasks":[{"userPlantId":9,"name":"Basil"}]}})";

// Wraps dictionary content in a whole plist XML document.
inline std::string plist(const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + body + "</dict></plist>";
}

// The companion app with the extension inside it, as the host finds them, a
// loopback backend with a certificate of the tests' authority (pinned in the
// extension), and the credential in the shared store.
class DewdropEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // A certificate from the tests' shared authority. The child trusts that authority through
        // SSL_CERT_FILE, and a DER copy goes into the extension as server.der.
        const auto identity = loopback::Pki::shared().issue();
        m_server = loopback::HttpsServer::start(identity);
        ASSERT_TRUE(m_server);
        m_server->route("/plant/user/widget", [](const loopback::RecordedRequest& request) {
            // Any header other than exactly "Bearer " plus the fixture's token, including none,
            // gets a 401 with a JSON message.
            if (request.header("Authorization") != "Bearer " + credential())
                return loopback::Reply::json(401, R"({"message":"Unauthorized","statusCode":401})");
            return loopback::Reply::json(200, served);
        });

        const fs::path app = m_root.path() / "Garden.app";
        m_appex = app / "PlugIns" / "Dewdrop.appex";
        fs::create_directories(m_appex);
        fs::copy(DEWDROP_WIDGET_RESOURCES_DIR, m_appex, fs::copy_options::recursive);
        fs::copy_file(DEWDROP_EXECUTABLE, m_appex / "Dewdrop");
        testing_support::writeTextFile(
            app / "Info.plist", plist("<key>CFBundleIdentifier</key><string>app.dewdrop.endtoend</string>"
                                      "<key>Config</key><string>Test</string>"));
        testing_support::writeTextFile(m_appex / "Info.plist",
                                       plist("<key>CFBundleShortVersionString</key><string>1.0</string>"));
        testing_support::writeTextFile(
            m_appex / "Config.plist",
            plist("<key>Test</key><dict><key>awsBaseUrl</key><string>" + m_server->baseUrl() +
                  "</string><key>sslCertName</key><string>server</string></dict>"));
        // Named to match sslCertName "server" in Config.plist.
        testing_support::writeTextFile(m_appex / "server.der", identity.der());
    }

    static std::string credential() { return "demo-token-1234"; }

    void storeCredential(const std::string& token) {
        // Sets XDG_DATA_HOME only while this function runs, so the store is created under the same
        // directory the child is later given.
        testing_support::ScopedEnvironmentVariable data("XDG_DATA_HOME", (m_root.path() / "data").c_str());
        auto store = foundation::SettingsStore::named("group.app.dewdrop.endtoend");
        ASSERT_TRUE(store);
        // The token is stored as a JSON string, so demo-token-1234 is saved with its quotes, as
        // "demo-token-1234".
        const std::string json = "\"" + token + "\"";
        ASSERT_TRUE(store->set("accessToken", foundation::Data(json.begin(), json.end())));
    }

    // Runs the extension with `standardInput`, then the end of input; the
    // standard streams in `closedDescriptors` are closed in it instead.
    childprocess::Completed dewdrop(const std::vector<std::string>& arguments,
                                    const std::string& standardInput = {},
                                    const std::vector<int>& closedDescriptors = {}) {
        // TZ makes the child's local midnight the same as the Europe/Berlin calendar the tests
        // compute with.
        childprocess::Options options{
            .arguments = {(m_appex / "Dewdrop").string()},
            .environment = {{"XDG_DATA_HOME", (m_root.path() / "data").string()},
                            {"SSL_CERT_FILE", loopback::Pki::shared().anchorsFile()},
                            {"TZ", "Europe/Berlin"}},
            .input = childprocess::Stream::text(standardInput),
            .output = childprocess::Stream::pipe(),
            .error = childprocess::Stream::pipe()};
        // The command's own arguments follow the executable path.
        options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
        // Indexed by descriptor number: 0 is input, 1 output and 2 error, so only these three
        // numbers may appear in closedDescriptors.
        childprocess::Stream* streams[] = {&options.input, &options.output, &options.error};
        for (int descriptor : closedDescriptors)
            *streams[descriptor] = childprocess::Stream::closed();
        return childprocess::run(options);
    }

    static nlohmann::json lastLine(const std::string& output) {
        // Skips trailing newlines, then parses from just after the newline before them. For
        // "report\n{}\n", end is 8, the newline before it is at 6, and parsing starts at 7. Any
        // trailing newline taken along is only whitespace to the parser.
        auto end = output.find_last_not_of('\n');
        auto start = output.rfind('\n', end);
        return nlohmann::json::parse(output.substr(start == std::string::npos ? 0 : start + 1, end + 1));
    }

    // Holds the app bundle and the data directory, and outlives every child the test starts.
    testing_support::TemporaryDirectory m_root;
    // Owns the loopback server; its routes and recorded requests live for the whole test.
    std::unique_ptr<loopback::HttpsServer> m_server;
    fs::path m_appex;
};

} // namespace widget_testing
