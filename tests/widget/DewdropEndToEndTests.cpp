#include "platform/foundation/Calendar.h"
#include "platform/foundation/SettingsStore.h"
#include "platform/graphics/Image.h"
#include "platform/widgethost/host/Iso8601.h"
#include "tests/support/testing/TemporaryDirectory.h"
#include "tests/widget/ChildProcess.h"
#include "tools/loopback-https/CertificateAuthority.h"
#include "tools/loopback-https/HttpsServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace widget_testing;
namespace fs = std::filesystem;

namespace {

constexpr const char* served =
    R"({"watering":{"overdueTasks":[],"todayTasks":[{"userPlantId":7,"name":"Fern","intervalDays":7,"day":0},)"
    R"({"userPlantId":8,"name":"Ivy","intervalDays":3,"day":0}],"upcomingTasks":[{"userPlantId":9,"name":"Basil"}]}})";

std::string plist(const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)" + body + "</dict></plist>";
}

// The companion app with the extension inside it, as the host finds them, a
// loopback backend with its own certificate authority, and the credential in
// the shared store.
class DewdropEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        const auto authority = loopback::CertificateAuthority::create("Dewdrop Test Root");
        const auto identity = authority.issueServerCertificate({"127.0.0.1"});
        m_server = loopback::HttpsServer::start(identity);
        ASSERT_TRUE(m_server);
        m_server->route("/plant/user/widget", [](const loopback::RecordedRequest& request) {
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
        testing_support::writeTextFile(m_appex / "server.der", identity.der());
        testing_support::writeTextFile(m_root.path() / "ca.pem", authority.identity().pem());
    }

    static std::string credential() { return "demo-token-1234"; }

    void storeCredential(const std::string& token) {
        testing_support::ScopedEnvironmentVariable data("XDG_DATA_HOME", (m_root.path() / "data").c_str());
        auto store = foundation::SettingsStore::named("group.app.dewdrop.endtoend");
        ASSERT_TRUE(store);
        const std::string json = "\"" + token + "\"";
        ASSERT_TRUE(store->set("accessToken", foundation::Data(json.begin(), json.end())));
    }

    ProcessResult dewdrop(const std::vector<std::string>& arguments) {
        return runProcess(m_appex / "Dewdrop", arguments,
                          {{"XDG_DATA_HOME", (m_root.path() / "data").string()},
                           {"SSL_CERT_FILE", (m_root.path() / "ca.pem").string()},
                           {"TZ", "Europe/Berlin"}},
                          m_root.path());
    }

    static nlohmann::json lastLine(const std::string& output) {
        auto end = output.find_last_not_of('\n');
        auto start = output.rfind('\n', end);
        return nlohmann::json::parse(output.substr(start == std::string::npos ? 0 : start + 1, end + 1));
    }

    testing_support::TemporaryDirectory m_root;
    std::unique_ptr<loopback::HttpsServer> m_server;
    fs::path m_appex;
};

} // namespace

TEST_F(DewdropEndToEnd, TimelineFetchesThePinnedBackendAndRendersTheWidget) {
    storeCredential(credential());
    const fs::path png = m_root.path() / "rectangular.png";
    const auto result =
        dewdrop({"timeline", "--kind", "lockScreenRectangularWidget", "--render", png.string()});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    // The backend client's log (on standard error without a journal) never shows the credential.
    EXPECT_EQ(result.standardError.find(credential()), std::string::npos);

    const auto timeline = nlohmann::json::parse(result.standardOutput);
    ASSERT_EQ(timeline["entries"].size(), 1u);
    const auto& entry = timeline["entries"][0];
    EXPECT_EQ(entry["watering"], nlohmann::json::parse(served)["watering"]);
    EXPECT_EQ(timeline["policy"]["kind"], "after");
    // The next local midnight, in the local offset.
    const auto date = widgethost::parseIso8601(entry["date"].get<std::string>());
    const auto reload = widgethost::parseIso8601(timeline["policy"]["date"].get<std::string>());
    ASSERT_TRUE(date && reload);
    const auto calendar = foundation::Calendar::inTimeZone("Europe/Berlin");
    EXPECT_EQ(*reload, calendar.addingDays(1, calendar.startOfDay(*date)));
    EXPECT_NE(timeline["policy"]["date"].get<std::string>().find("T00:00:00+0"), std::string::npos);

    const auto requests = m_server->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, "/plant/user/widget");
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer " + credential());

    auto image = graphics::Image::readPNG(png);
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->pixelWidth(), 480);
    EXPECT_EQ(image->pixelHeight(), 216);
}

// A backend that answers with a 3 MB plant name: the widget still answers and
// renders, its log stays small, and the credential shows nowhere.
TEST_F(DewdropEndToEnd, AHostileAnswerIsHandledWithinBounds) {
    storeCredential(credential());
    const std::string name(3'000'000, 'x');
    const std::string body = R"({"watering":{"todayTasks":[{"userPlantId":7,"name":")" + name +
                             R"(","intervalDays":7,"day":0}]}})";
    m_server->route("/plant/user/widget",
                    [body](const loopback::RecordedRequest&) { return loopback::Reply::json(200, body); });
    const fs::path png = m_root.path() / "rectangular.png";

    const auto result =
        dewdrop({"timeline", "--kind", "lockScreenRectangularWidget", "--render", png.string()});

    ASSERT_EQ(result.exitCode, 0) << result.standardError.substr(0, 2000);
    EXPECT_LT(result.standardError.size(), 512u * 1024u);
    EXPECT_EQ(result.standardError.find(credential()), std::string::npos);
    EXPECT_EQ(result.standardOutput.find(credential()), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(result.standardOutput)["entries"][0]["watering"]["todayTasks"][0]["name"],
              name);
    auto image = graphics::Image::readPNG(png);
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->pixelWidth(), 480);
}

TEST_F(DewdropEndToEnd, ARefusedRequestIsReportedAndShowsNoTasks) {
    storeCredential("not-the-credential");
    const auto result = dewdrop({"timeline", "--kind", "lockScreenCircularWidget"});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    // The error's default description comes first, then the timeline.
    EXPECT_EQ(result.standardOutput.substr(0, result.standardOutput.find('\n')),
              "The operation couldn\u2019t be completed. (Dewdrop.APIClientError error 0.)");
    const auto timeline = lastLine(result.standardOutput);
    EXPECT_TRUE(timeline["entries"][0]["watering"].is_null());
    EXPECT_EQ(timeline["policy"]["kind"], "after");
}

TEST_F(DewdropEndToEnd, ListsTheWidgetsAndAnswersPlaceholderAndPreviewWithoutTheNetwork) {
    const auto widgets = dewdrop({"widgets"});
    ASSERT_EQ(widgets.exitCode, 0) << widgets.standardError;
    const auto list = nlohmann::json::parse(widgets.standardOutput);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["kind"], "lockScreenCircularWidget");
    EXPECT_EQ(list[0]["family"], "accessoryCircular");
    EXPECT_EQ(list[1]["kind"], "lockScreenRectangularWidget");
    EXPECT_EQ(list[1]["family"], "accessoryRectangular");
    EXPECT_EQ(list[1]["displayName"], "Watering Reminders");
    EXPECT_EQ(list[1]["description"], "Keep track of your green babies watering needs");

    for (const auto& command :
         {std::vector<std::string>{"placeholder", "--kind", "lockScreenCircularWidget"},
          std::vector<std::string>{"snapshot", "--kind", "lockScreenRectangularWidget", "--preview"}}) {
        const auto answer = dewdrop(command);
        ASSERT_EQ(answer.exitCode, 0) << answer.standardError;
        const auto entry = nlohmann::json::parse(answer.standardOutput);
        EXPECT_TRUE(entry["watering"].is_null());
        EXPECT_TRUE(widgethost::parseIso8601(entry["date"].get<std::string>()));
    }
    EXPECT_TRUE(m_server->requests().empty());
}

TEST_F(DewdropEndToEnd, RendersAGivenEntryAndRefusesBadRequestsWithOneLine) {
    const fs::path entry = m_root.path() / "entry.json";
    testing_support::writeTextFile(
        entry, R"({"date":"2025-06-10T09:30:00+02:00","watering":{"todayTasks":[{"name":"Fern"}]}})");
    const fs::path png = m_root.path() / "circle.png";
    const auto rendered = dewdrop({"render", "--kind", "lockScreenCircularWidget", "--entry", entry.string(),
                                   "--out", png.string(), "--scale", "2"});
    ASSERT_EQ(rendered.exitCode, 0) << rendered.standardError;
    auto image = graphics::Image::readPNG(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelWidth(), 144);

    const std::vector<std::vector<std::string>> refused{
        {"water"},
        {"timeline", "--kind", "lockScreenSquareWidget"},
        {"render", "--kind", "lockScreenCircularWidget", "--entry", (m_root.path() / "none.json").string(),
         "--out", png.string()},
        {"render", "--kind", "lockScreenCircularWidget", "--entry", entry.string(), "--out",
         (m_root.path() / "no" / "dir.png").string()},
        {"timeline", "--kind", "lockScreenCircularWidget", "--scale", "0"},
    };
    for (const auto& arguments : refused) {
        SCOPED_TRACE(arguments.front() + " " + arguments.back());
        const auto answer = dewdrop(arguments);
        EXPECT_NE(answer.exitCode, 0);
        EXPECT_EQ(answer.standardOutput, "");
        EXPECT_EQ(std::count(answer.standardError.begin(), answer.standardError.end(), '\n'), 1)
            << answer.standardError;
    }
    EXPECT_TRUE(m_server->requests().empty());
}
