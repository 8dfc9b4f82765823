/*
 * Checks the rectangular lock-screen reminder view by laying out a PlantEntry at 160 × 72 points
 * and inspecting the resulting Element tree by identifier, kind, text, colour and frame.
 * layOutEntry is the single path from a watering value to a laid-out root, and doneFraction reads
 * the progress bar's fill from that tree. A table of cases pins which identified elements appear
 * for each reminder kind. Separate tests cover the badge count, dimmed colours, padding and sizes,
 * the centred invitation, and a multi-megabyte plant name that must stay bounded.
 */
#include "platform/widgethost/nodes/TextNode.h"
#include "platform/widgethost/render/Renderer.h"
#include "tests/widget/WidgetTestSupport.h"
#include "widget/strings/WidgetAssets.h"
#include "widget/views/ReminderRectangularWidgetView.h"

#include <gtest/gtest.h>

using namespace dewdrop;
using namespace widget_testing;
using widgethost::Element;

namespace {

constexpr graphics::Size rectangular{160, 72};

// Wraps the watering in a PlantEntry with a default date, so only the tasks vary between tests.
Element layOutEntry(std::optional<Tasks> watering) {
    return layOut(ReminderRectangularWidgetView{PlantEntry{{}, std::move(watering)}}, rectangular);
}

// Every identifier the view can show; a case marked complete expects any of these it does not list
// to be absent.
const std::vector<std::string> allIdentifiers{
    "ContentView.icon",          "ContentView.title",
    "ContentView.text",          "DescriptionView.waterDropIcon",
    "DescriptionView.plantName", "DescriptionView.today.descriptionText",
    "DescriptionView.prefix",    "DescriptionView.arrowIcon",
    "DescriptionView.suffix",    "ReminderUpcomingProgressBar.icon",
    "AddPlantView.icon",         "AddPlantView.title"};

// The done part of the progress bar as a fraction of the bar's width.
std::optional<double> doneFraction(const Element& root) {
    // A root without a geometryReader has no progress bar, which is why cases for other reminder
    // kinds expect no fraction.
    const auto readers = root.findAllOfKind("geometryReader");
    if (readers.empty())
        return std::nullopt;
    const Element& bar = *readers.front();
    // The fill is taken as the first child of the bar's first child; a different nesting would
    // make `at` throw rather than read the wrong element.
    const Element& done = bar.children.at(0).children.at(0);
    // Dividing by the bar's width makes the result independent of the widget size.
    return done.frame.width() / bar.frame.width();
}

} // namespace

TEST(RectangularWidgetView, EachReminderShowsItsElementsAndTexts) {
    struct Case {
        const char* name;
        std::optional<Tasks> watering;
        // Identifier -> text ("" for an element without text).
        std::map<std::string, std::string> shown;
        // Absent when the layout has no progress bar.
        std::optional<double> expectedFraction;
        // Whether `shown` names every identified element of the layout.
        bool complete = true;
    };
    // The three bar cases fit (day − 1) / interval held between 0.05 and 0.8: a seven-day interval
    // with 3 days left gives 2/7, 1 day left gives 0 raised to 0.05, and 10 days left gives 9/7
    // lowered to 0.8.
    const std::vector<Case> cases{
        {"today",
         Tasks{.todayTasks = list(task("Fern", 7, 0))},
         {{"ContentView.icon", ""},
          {"ContentView.title", "Fern"},
          {"DescriptionView.today.descriptionText", "is thirsty."},
          {"DescriptionView.arrowIcon", ""},
          {"DescriptionView.suffix", "Today"}},
         std::nullopt},
        {"overdue",
         Tasks{.overdueTasks = list(task("Fern", 7, 3))},
         {{"ContentView.icon", ""},
          {"ContentView.title", "Fern"},
          {"DescriptionView.today.descriptionText", "is very thirsty!"},
          {"DescriptionView.prefix", "Overdue"},
          {"DescriptionView.arrowIcon", ""},
          {"DescriptionView.suffix", "3d"}},
         std::nullopt},
        {"overdue without a day count",
         Tasks{.overdueTasks = std::vector<Task>{Task{.name = "Fern"}}},
         {{"ContentView.title", "Fern"},
          {"DescriptionView.prefix", "Overdue"},
          {"DescriptionView.suffix", "-1d"}},
         std::nullopt,
         false},
        {"upcoming, long interval",
         Tasks{.upcomingTasks = list(task("Monstera", 7, 3))},
         {{"ContentView.title", "Monstera"},
          {"DescriptionView.prefix", "In"},
          {"DescriptionView.arrowIcon", ""},
          {"DescriptionView.suffix", "3d"},
          {"ReminderUpcomingProgressBar.icon", ""}},
         2.0 / 7},
        {"upcoming, bar at its lower limit",
         Tasks{.upcomingTasks = list(task("Monstera", 7, 1))},
         {{"DescriptionView.suffix", "1d"}},
         0.05,
         false},
        {"upcoming, bar at its upper limit",
         Tasks{.upcomingTasks = list(task("Monstera", 7, 10))},
         {{"DescriptionView.suffix", "10d"}},
         0.8,
         false},
        {"upcoming, short interval",
         Tasks{.upcomingTasks = list(task("Basil", 1, 1))},
         {{"ContentView.title", "Upcoming"},
          {"DescriptionView.waterDropIcon", ""},
          {"DescriptionView.plantName", "Basil"}},
         std::nullopt},
        {"upcoming, interval absent",
         Tasks{.upcomingTasks = std::vector<Task>{Task{.name = "Basil", .day = 2}}},
         {{"ContentView.title", "Upcoming"}, {"DescriptionView.plantName", "Basil"}},
         std::nullopt,
         false},
        {"no tasks",
         std::nullopt,
         {{"AddPlantView.icon", ""}, {"AddPlantView.title", "ADD YOUR PLANTS"}},
         std::nullopt},
        {"empty lists",
         Tasks{.todayTasks = std::vector<Task>{}},
         {{"AddPlantView.icon", ""}, {"AddPlantView.title", "ADD YOUR PLANTS"}},
         std::nullopt},
        {"first task without a name",
         Tasks{.todayTasks = std::vector<Task>{Task{.day = 0}}},
         {{"ContentView.icon", ""}, {"ContentView.title", ""}},
         std::nullopt,
         false},
    };
    // SCOPED_TRACE labels any failure inside the loop with the case name, since all cases share
    // one test.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const Element root = layOutEntry(testCase.watering);
        for (const auto& [identifier, text] : testCase.shown) {
            // ASSERT_NE ends only this inner loop's test function on failure, so a missing element
            // stops the whole test rather than dereferencing null.
            const Element* element = root.find(identifier);
            ASSERT_NE(element, nullptr) << identifier << " missing in\n" << root.outline();
            EXPECT_EQ(element->text, text) << identifier;
        }
        if (testCase.complete) {
            // Every identifier the case does not name is absent.
            for (const auto& identifier : allIdentifiers) {
                // The badge is left out here because it is checked for every case just below,
                // complete or not.
                if (!testCase.shown.contains(identifier) && identifier != "ContentView.text") {
                    EXPECT_EQ(root.find(identifier), nullptr) << identifier << " present in\n"
                                                              << root.outline();
                }
            }
        }
        EXPECT_EQ(root.find("ContentView.text"), nullptr) << "a single task shows no badge";
        const auto fraction = doneFraction(root);
        // Asserting presence first keeps the dereference of expectedFraction below valid.
        ASSERT_EQ(fraction.has_value(), testCase.expectedFraction.has_value());
        if (fraction) {
            EXPECT_NEAR(*fraction, *testCase.expectedFraction, 1e-9);
        }
    }
}

// The expected badges follow the count of tasks after the first, held at most 8: one task shows
// none, 2 show "1", and both 9 and 12 show "8".
TEST(RectangularWidgetView, BadgeCountsTheFurtherPlantsUpToEight) {
    struct Case {
        int tasks;
        std::optional<std::string> badge;
    };
    for (const auto& [count, badge] : std::vector<Case>{{1, std::nullopt}, {2, "1"}, {9, "8"}, {12, "8"}}) {
        SCOPED_TRACE(count);
        // The second argument of list sets how many tasks the today list holds.
        const Element root = layOutEntry(Tasks{.todayTasks = list(task("Fern", 7, 0), count)});
        const Element* text = root.find("ContentView.text");
        ASSERT_EQ(text != nullptr, badge.has_value()) << root.outline();
        if (text) {
            EXPECT_EQ(text->text, *badge);
        }
        // The heading keeps the first plant's name; the icon and badge stay beside it.
        EXPECT_EQ(root.find("ContentView.title")->text, "Fern");
    }
}

// An upcoming reminder dims the heading to 40% white, while a today reminder keeps the heading
// full white and dims only the description.
TEST(RectangularWidgetView, HeadingOfAnUpcomingReminderIsDimmed) {
    const Element upcoming = layOutEntry(Tasks{.upcomingTasks = list(task("Monstera", 7, 3))});
    EXPECT_EQ(upcoming.find("ContentView.title")->color, graphics::Color::white().withAlphaComponent(0.4));
    const Element today = layOutEntry(Tasks{.todayTasks = list(task("Fern", 7, 0))});
    EXPECT_EQ(today.find("ContentView.title")->color, graphics::Color::white());
    EXPECT_EQ(today.find("DescriptionView.today.descriptionText")->color,
              graphics::Color::white().withAlphaComponent(0.4));
}

TEST(RectangularWidgetView, ReminderFitsTheWidgetWithItsPaddingAndSizes) {
    // Three upcoming tasks give a bar, a drop marker and a badge, so every kind of element is
    // checked against the padding.
    const Element root = layOutEntry(Tasks{.upcomingTasks = list(task("Monstera", 7, 3), 3)});
    // With these insets the content area runs from x 12 to 152 and y 8 to 64 of the 160 × 72
    // widget.
    const graphics::Rect content =
        graphics::Rect{{0, 0}, rectangular}.insetBy({.top = 8, .left = 12, .bottom = 8, .right = 8});
    for (const Element* element : root.findAll([](const Element& e) { return !e.identifier.empty(); })) {
        SCOPED_TRACE(element->identifier);
        // Growing the area by 0.01 on each side tolerates floating-point rounding at the edges.
        EXPECT_TRUE(content.insetBy(-0.01, -0.01).contains(element->frame)) << root.outline();
    }
    // The heading row starts at the padding; the bar is 18 high, its marker ring 18 x 18.
    EXPECT_DOUBLE_EQ(root.find("ContentView.title")->frame.minX(), 12 + 0);
    // Three tasks leave two further plants for the badge.
    EXPECT_EQ(root.find("ContentView.text")->text, "2");
    const Element& bar = *root.findAllOfKind("geometryReader").front();
    EXPECT_DOUBLE_EQ(bar.frame.height(), 18);
    EXPECT_DOUBLE_EQ(bar.frame.minX(), 12);
    const Element* drop = root.find("ReminderUpcomingProgressBar.icon");
    EXPECT_EQ(drop->frame.size, (graphics::Size{4.5, 6}));
    EXPECT_EQ(drop->imageName, "filled-water-drop");
    // The drop sits in the middle of its ring.
    const Element* ring = root.findAllOfKind("circle").back();
    EXPECT_NEAR(drop->frame.midX(), ring->frame.midX(), 1e-9);
    EXPECT_NEAR(drop->frame.midY(), ring->frame.midY(), 1e-9);
}

// The expected centres are half the widget: 80 of 160 across and 36 of 72 down, with 8 points
// between icon and title.
TEST(RectangularWidgetView, InvitationIsCentred) {
    const Element root = layOutEntry(std::nullopt);
    const Element* icon = root.find("AddPlantView.icon");
    const Element* title = root.find("AddPlantView.title");
    EXPECT_EQ(icon->imageName, "add-plant");
    EXPECT_NEAR(icon->frame.midX(), 80, 1e-9);
    EXPECT_NEAR(title->frame.midX(), 80, 1e-9);
    EXPECT_NEAR(title->frame.minY() - icon->frame.maxY(), 8, 1e-9);
    EXPECT_NEAR(root.frame.midY(), 36, 1e-9);
}

// A plant name comes from the backend: a 5 MB one once took half a minute and
// most of a gigabyte to lay out. A text holds a bounded part of it, which is
// still far more than the widget shows.
TEST(RectangularWidgetView, AHugePlantNameIsLaidOutFromABoundedText) {
    // The repeated phrase contains a two-byte UTF-8 character, so the name is not plain ASCII.
    std::string name;
    while (name.size() < 5'000'000)
        name += "Monstera deliciosa \u00e9 ";
    // One today and one short-interval upcoming reminder, since the two place the name in
    // different elements.
    for (const auto& watering :
         {Tasks{.todayTasks = list(task(name, 7, 0))}, Tasks{.upcomingTasks = list(task(name, 1, 3))}}) {
        const Element root = layOutEntry(watering);
        // Only texts longer than 100 bytes can have come from the name, so they are the ones
        // checked.
        const auto texts = root.findAll([](const Element& e) { return e.text.size() > 100; });
        ASSERT_FALSE(texts.empty());
        for (const Element* text : texts) {
            EXPECT_LE(text->text.size(), widgethost::TextNode::maximumLength);
            // Each bounded text must be a leading part of the name, not a rewritten or elided one.
            EXPECT_TRUE(name.starts_with(text->text));
            EXPECT_LE(text->frame.maxX(), rectangular.width + 1e-9);
        }
        const auto image = widgethost::render(root, rectangular, {.assets = widgetAssets()});
        // 480 pixels is three pixels per point across 160 points, and reaching this line shows
        // rendering finishes on the huge name.
        EXPECT_EQ(image.pixelWidth(), 480);
    }
}
