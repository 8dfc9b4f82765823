/*
 * Runs the built extension as a child process through the DewdropEndToEnd fixture and checks its
 * one-shot commands from outside: exit status, standard output and error, the requests the
 * loopback backend recorded, and the PNGs written. The timeline tests need storeCredential to put
 * a bearer token in the shared store before dewdrop runs. The widgets, placeholder, preview
 * snapshot and render commands must reach the backend not at all. Dates are checked in
 * Europe/Berlin, the zone the fixture gives the child.
 */
#include "platform/foundation/time/Calendar.h"
#include "platform/graphics/Image.h"
#include "platform/widgethost/host/Iso8601.h"
#include "tests/widget/DewdropFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace widget_testing;
namespace fs = std::filesystem;

TEST_F(DewdropEndToEnd, TimelineFetchesThePinnedBackendAndRendersTheWidget) {
    // The fixture's route answers 401 unless the Authorization header carries exactly this token,
    // so storing it first is what lets the fetch succeed.
    storeCredential(credential());
    const fs::path png = m_root.path() / "rectangular.png";
    const auto result =
        dewdrop({"timeline", "--kind", "lockScreenRectangularWidget", "--render", png.string()});
    ASSERT_EQ(result.status.code, 0) << result.standardError;
    // The backend client's log (on standard error without a journal) never shows the credential.
    EXPECT_EQ(result.standardError.find(credential()), std::string::npos);

    // On a successful fetch, standard output is one JSON document, the timeline; compare the
    // refused case below, where a report line comes first.
    const auto timeline = nlohmann::json::parse(result.standardOutput);
    ASSERT_EQ(timeline["entries"].size(), 1u);
    const auto& entry = timeline["entries"][0];
    // The whole watering member must equal the served one, down to the empty overdueTasks list and
    // the upcoming task.
    EXPECT_EQ(entry["watering"], nlohmann::json::parse(served)["watering"]);
    EXPECT_EQ(timeline["policy"]["kind"], "after");
    // The next local midnight, in the local offset.
    const auto date = widgethost::parseIso8601(entry["date"].get<std::string>());
    const auto reload = widgethost::parseIso8601(timeline["policy"]["date"].get<std::string>());
    ASSERT_TRUE(date && reload);
    // The expected reload is worked out with a calendar in the same zone the child was given
    // through TZ.
    const auto calendar = foundation::Calendar::inTimeZone("Europe/Berlin");
    // The reload must be one calendar day after the start of the entry's day, that is, the next
    // local midnight.
    EXPECT_EQ(*reload, calendar.addingDays(1, calendar.startOfDay(*date)));
    // The text form must show a literal midnight with an offset starting "+0", such as +01 in
    // winter or +02 in summer, not a UTC time.
    EXPECT_NE(timeline["policy"]["date"].get<std::string>().find("T00:00:00+0"), std::string::npos);

    const auto requests = m_server->requests();
    // One request in all: the timeline fetched once, and the render reused it.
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
    // Three million bytes of 'x', spliced into an otherwise well-formed body.
    const std::string name(3'000'000, 'x');
    const std::string body = R"({"watering":{"todayTasks":[{"userPlantId":7,"name":")" + name +
                             R"(","intervalDays":7,"day":0}]}})";
    // This handler ignores the request, so the body is served whatever the Authorization header
    // holds.
    m_server->route("/plant/user/widget",
                    [body](const loopback::RecordedRequest&) { return loopback::Reply::json(200, body); });
    const fs::path png = m_root.path() / "rectangular.png";

    const auto result =
        dewdrop({"timeline", "--kind", "lockScreenRectangularWidget", "--render", png.string()});

    // Only the first 2000 bytes of standard error go into a failure message, since it could
    // otherwise carry megabytes.
    ASSERT_EQ(result.status.code, 0) << result.standardError.substr(0, 2000);
    // Under 512 KiB (524288 bytes), less than a fifth of the name, so the log cannot hold the name
    // in full.
    EXPECT_LT(result.standardError.size(), 512u * 1024u);
    EXPECT_EQ(result.standardError.find(credential()), std::string::npos);
    EXPECT_EQ(result.standardOutput.find(credential()), std::string::npos);
    // The name still reaches the entry whole, not cut short.
    EXPECT_EQ(nlohmann::json::parse(result.standardOutput)["entries"][0]["watering"]["todayTasks"][0]["name"],
              name);
    auto image = graphics::Image::readPNG(png);
    ASSERT_TRUE(image) << image.error();
    EXPECT_EQ(image->pixelWidth(), 480);
}

TEST_F(DewdropEndToEnd, ARefusedRequestIsReportedAndShowsNoTasks) {
    // A token the route refuses, so the backend answers 401.
    storeCredential("not-the-credential");
    const auto result = dewdrop({"timeline", "--kind", "lockScreenCircularWidget"});
    // A refused fetch is not fatal: the command still exits with 0.
    ASSERT_EQ(result.status.code, 0) << result.standardError;
    // The error's default description comes first, then the timeline.
    EXPECT_EQ(result.standardOutput.substr(0, result.standardOutput.find('\n')),
              "The operation couldn\u2019t be completed. (Dewdrop.APIClientError error 0.)");
    // The report line comes first, so the timeline is taken from the last line only.
    const auto timeline = lastLine(result.standardOutput);
    // With the fetch refused, the entry carries no watering at all, and a reload is still
    // scheduled.
    EXPECT_TRUE(timeline["entries"][0]["watering"].is_null());
    EXPECT_EQ(timeline["policy"]["kind"], "after");
}

TEST_F(DewdropEndToEnd, ListsTheWidgetsAndAnswersPlaceholderAndPreviewWithoutTheNetwork) {
    const auto widgets = dewdrop({"widgets"});
    ASSERT_EQ(widgets.status.code, 0) << widgets.standardError;
    const auto list = nlohmann::json::parse(widgets.standardOutput);
    // Exactly two widgets, circular first, each with its kind and family.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["kind"], "lockScreenCircularWidget");
    EXPECT_EQ(list[0]["family"], "accessoryCircular");
    EXPECT_EQ(list[1]["kind"], "lockScreenRectangularWidget");
    EXPECT_EQ(list[1]["family"], "accessoryRectangular");
    EXPECT_EQ(list[1]["displayName"], "Watering Reminders");
    EXPECT_EQ(list[1]["description"], "Keep track of your green babies watering needs");

    // A placeholder and a preview snapshot each print one entry with no tasks and a date the ISO
    // 8601 parser accepts.
    for (const auto& command :
         {std::vector<std::string>{"placeholder", "--kind", "lockScreenCircularWidget"},
          std::vector<std::string>{"snapshot", "--kind", "lockScreenRectangularWidget", "--preview"}}) {
        const auto answer = dewdrop(command);
        ASSERT_EQ(answer.status.code, 0) << answer.standardError;
        const auto entry = nlohmann::json::parse(answer.standardOutput);
        EXPECT_TRUE(entry["watering"].is_null());
        EXPECT_TRUE(widgethost::parseIso8601(entry["date"].get<std::string>()));
    }
    // No credential is stored here, and none of the three commands reached the server.
    EXPECT_TRUE(m_server->requests().empty());
}

TEST_F(DewdropEndToEnd, RendersAGivenEntryAndRefusesBadRequestsWithOneLine) {
    // An entry file with a fixed date and one task, read by render instead of a fetch.
    const fs::path entry = m_root.path() / "entry.json";
    testing_support::writeTextFile(
        entry, R"({"date":"2025-06-10T09:30:00+02:00","watering":{"todayTasks":[{"name":"Fern"}]}})");
    const fs::path png = m_root.path() / "circle.png";
    const auto rendered = dewdrop({"render", "--kind", "lockScreenCircularWidget", "--entry", entry.string(),
                                   "--out", png.string(), "--scale", "2"});
    ASSERT_EQ(rendered.status.code, 0) << rendered.standardError;
    auto image = graphics::Image::readPNG(png);
    ASSERT_TRUE(image);
    // At scale 2, 144 pixels wide, that is 72 points across.
    EXPECT_EQ(image->pixelWidth(), 144);

    // Refused in turn: an unknown command, an unknown kind, a missing entry file, an output in a
    // directory that does not exist, and a scale of 0.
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
        // Labels each case by its first and last argument, such as "timeline 0" for the zero
        // scale.
        SCOPED_TRACE(arguments.front() + " " + arguments.back());
        const auto answer = dewdrop(arguments);
        EXPECT_NE(answer.status.code, 0);
        // A refusal prints nothing on standard output and exactly one line on standard error.
        EXPECT_EQ(answer.standardOutput, "");
        EXPECT_EQ(std::count(answer.standardError.begin(), answer.standardError.end(), '\n'), 1)
            << answer.standardError;
    }
    // The two refused timeline commands were stopped before any fetch.
    EXPECT_TRUE(m_server->requests().empty());
}
