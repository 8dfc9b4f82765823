/*
 * Tests that BarOutput turns a shown widget into one JSON line carrying class, text, percentage
 * and tooltip. Entries come from the gallery JSON files or are built inline, and shown() fills in
 * the other ShownWidget fields. The line is checked case by case for each reminder state. The
 * streaming output writes a line only when the shown state of its own kind changes.
 */
#include "app/dewdrop-host/outputs/BarOutput.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace dewdrophost;
using foundation::JsonValue;
using Kind = widgethost::TimelineReloadPolicy::Kind;

namespace {

const std::string rectangularKind = "lockScreenRectangularWidget";

JsonValue galleryEntry(const std::string& name) {
    // Reads a gallery entry named name from DEWDROP_GALLERY_DIR.
    std::ifstream file(std::string(DEWDROP_GALLERY_DIR) + "/" + name + ".json");
    return JsonValue::parse(file);
}

// Defaults describe a signed-in widget of the rectangular kind, with an after policy and no error.
ShownWidget shown(std::optional<JsonValue> entry, Kind policy = Kind::after, std::string error = {},
                  bool signedIn = true) {
    return ShownWidget{rectangularKind, std::move(entry), policy, std::move(error), signedIn};
}

} // namespace

TEST(BarOutput, EachReminderStateHasItsClass) {
    struct Case {
        const char* name;
        ShownWidget widget;
        std::string className;
        std::string text;
        int percentage;
    };
    // An entry whose watering is null. With policy never it reads as all done, with policy after
    // as a failed fetch, and when signed out as signed out.
    const JsonValue withoutTasks = {{"date", "2025-06-10T09:30:00+02:00"}, {"watering", nullptr}};
    // Only due and overdue give 100 and upcoming gives 57; every other state gives 0.
    const std::vector<Case> cases{
        {"one plant today", shown(galleryEntry("rectangular-today")), "due", "Water Fern", 100},
        {"several today", shown(galleryEntry("rectangular-badge-1")), "due", "Water 2 plants", 100},
        {"overdue", shown(galleryEntry("rectangular-overdue")), "overdue", "Pothos overdue", 100},
        {"upcoming", shown(galleryEntry("rectangular-upcoming-long-interval")), "upcoming", "Monstera in 3 d",
         57},
        {"empty lists",
         shown(JsonValue{{"date", "2025-06-10T09:30:00+02:00"}, {"watering", JsonValue::object()}}),
         "all-done", "All watered", 0},
        {"no lists, policy never", shown(withoutTasks, Kind::never), "all-done", "All watered", 0},
        {"failed fetch", shown(withoutTasks, Kind::after), "error", "No tasks", 0},
        {"no credential", shown(withoutTasks, Kind::after, "", false), "signed-out", "Signed out", 0},
        {"extension down, nothing shown yet", shown(std::nullopt, Kind::never, "the extension stopped"),
         "error", "Dewdrop unavailable", 0},
        {"starting", shown(std::nullopt), "starting", "Dewdrop", 0},
        {"tasks of the wrong types", shown(JsonValue{{"watering", {{"todayTasks", {42, "x"}}}}}), "due",
         "Water 2 plants", 100},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto line = JsonValue::parse(BarOutput::line(testCase.widget));
        EXPECT_EQ(line["class"], testCase.className);
        EXPECT_EQ(line["text"], testCase.text);
        EXPECT_EQ(line["percentage"], testCase.percentage);
        // Every state, errors included, must still produce a string tooltip.
        EXPECT_TRUE(line["tooltip"].is_string());
    }
}

TEST(BarOutput, WritesOneLinePerChangeOfItsKind) {
    std::ostringstream stream;
    BarOutput bar(stream, rectangularKind);
    bar.show(shown(galleryEntry("rectangular-today")));
    // Showing the same widget again writes nothing.
    bar.show(shown(galleryEntry("rectangular-today")));
    // A widget of another kind than the bar's is ignored.
    bar.show(ShownWidget{"lockScreenCircularWidget", galleryEntry("rectangular-overdue")});
    // The failure is said in the tooltip while the entry stays shown.
    bar.show(shown(galleryEntry("rectangular-today"), Kind::after, "the extension stopped"));

    std::istringstream lines(stream.str());
    std::vector<JsonValue> parsed;
    for (std::string line; std::getline(lines, line);)
        parsed.push_back(JsonValue::parse(line));
    // Only the first show and the error change produce lines.
    ASSERT_EQ(parsed.size(), 2u) << stream.str();
    EXPECT_EQ(parsed[0]["class"], "due");
    EXPECT_EQ(parsed[1]["class"], "due");
    EXPECT_NE(parsed[1]["tooltip"].get<std::string>().find("Last error: the extension stopped"),
              std::string::npos);
}

TEST(BarOutput, NamesThatAreNotUtf8StillGiveALine) {
    const JsonValue entry = {{"watering", {{"todayTasks", {{{"name", std::string("Fe\xffrn")}}}}}}};
    // An invalid UTF-8 byte in a task name must still yield a line that parses as JSON.
    EXPECT_NO_THROW(JsonValue::parse(BarOutput::line(shown(entry))));
}
