/*
 * Checks LockWidgetStrings: the default text of every string when the running bundle has no
 * strings table, lookup and formatting through a translation in a temporary bundle, and the
 * `capitalized` helper.
 */
#include "tests/support/testing/TemporaryDirectory.h"
#include "widget/strings/LockWidgetStrings.h"

#include <gtest/gtest.h>

using namespace dewdrop;

TEST(LockWidgetStrings, WithoutATableEveryTextIsItsDefault) {
    // The test program's own bundle has no strings table.
    EXPECT_EQ(LockWidgetStrings::widgetTitle(), "Watering Reminders");
    EXPECT_EQ(LockWidgetStrings::widgetSubtitle(), "Keep track of your green babies watering needs");
    EXPECT_EQ(LockWidgetStrings::addPlants(), "ADD YOUR PLANTS");
    EXPECT_EQ(LockWidgetStrings::plants(), "PLANTS");
    EXPECT_EQ(LockWidgetStrings::overdue(), "OVERDUE");
    EXPECT_EQ(LockWidgetStrings::today(), "Today");
    EXPECT_EQ(LockWidgetStrings::upcoming(), "Upcoming");
    EXPECT_EQ(LockWidgetStrings::in(), "In");
    EXPECT_EQ(LockWidgetStrings::thirsty(), "is thirsty.");
    EXPECT_EQ(LockWidgetStrings::veryThirsty(), "is very thirsty!");
    EXPECT_EQ(LockWidgetStrings::atDay(3), "3d");
    // A negative day is formatted as is, which is the "-1d" an overdue task without a day count
    // shows.
    EXPECT_EQ(LockWidgetStrings::atDay(-1), "-1d");
    EXPECT_EQ(LockWidgetStrings::count(8), "8");
    EXPECT_EQ(capitalized(LockWidgetStrings::overdue()), "Overdue");
}

TEST(LockWidgetStrings, ATranslationGoesThroughTheFormatter) {
    testing_support::TemporaryDirectory bundleDirectory;
    // The table lives at en.lproj/Localizable.strings inside the bundle directory that
    // Bundle::open reads.
    testing_support::writeTextFile(bundleDirectory.path() / "en.lproj" / "Localizable.strings",
                                   "\"lock_widget.today\" = \"100%% heute\";\n"
                                   "\"lock_widget.at_day\" = \"in %d Tagen\";\n"
                                   "\"%lld\" = \"+%lld\";\n");
    auto bundle = foundation::Bundle::open(bundleDirectory.path());
    ASSERT_TRUE(bundle);
    // "%%" comes out as "%" even without arguments, so every translation is passed through the
    // formatter.
    EXPECT_EQ(LockWidgetStrings::localized(*bundle, "lock_widget.today", "Today"), "100% heute");
    EXPECT_EQ(LockWidgetStrings::localized(*bundle, "lock_widget.at_day", "%dd", {std::int64_t{3}}),
              "in 3 Tagen");
    // A key can itself be a format, here mapped to a translation that adds a plus sign.
    EXPECT_EQ(LockWidgetStrings::localized(*bundle, "%lld", "%lld", {std::int64_t{8}}), "+8");
    // A key missing from the table falls back to the given default.
    EXPECT_EQ(LockWidgetStrings::localized(*bundle, "lock_widget.in", "In"), "In");
}

TEST(LockWidgetStrings, CapitalisesEachWord) {
    EXPECT_EQ(capitalized("OVERDUE"), "Overdue");
    // Each word becomes one capital letter followed by lower case, whatever its original case.
    EXPECT_EQ(capitalized("vERY late NOW"), "Very Late Now");
    EXPECT_EQ(capitalized(""), "");
}
