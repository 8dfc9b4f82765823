/*
 * Checks LockScreenWidgetBundle through the widget configurations it offers: their kinds, families
 * and texts, the JSON round trip of a PlantEntry through the rectangular configuration, and
 * drawing each family at three pixels per point. configurations collects the configuration of each
 * widget in the bundle's order, so index 0 is the circular widget and index 1 the rectangular one.
 */
#include "platform/widgethost/host/EntryRenderer.h"
#include "tests/widget/WidgetTestSupport.h"
#include "tests/widgethost/PixelProbe.h"
#include "widget/bundle/LockScreenWidgetBundle.h"

#include <gtest/gtest.h>

using namespace dewdrop;
using namespace widget_testing;
using widgethost::WidgetFamily;

namespace {

std::vector<widgethost::WidgetConfiguration> configurations() {
    std::vector<widgethost::WidgetConfiguration> result;
    for (const auto& widget : LockScreenWidgetBundle().body())
        result.push_back(widget->body());
    return result;
}

} // namespace

TEST(LockScreenWidgetBundle, OffersTheCircularThenTheRectangularWidgetEachInOneFamily) {
    const auto widgets = configurations();
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_EQ(widgets[0].kind(), "lockScreenCircularWidget");
    EXPECT_EQ(widgets[0].families(), std::vector<WidgetFamily>{WidgetFamily::accessoryCircular});
    EXPECT_EQ(widgets[1].kind(), "lockScreenRectangularWidget");
    EXPECT_EQ(widgets[1].families(), std::vector<WidgetFamily>{WidgetFamily::accessoryRectangular});
    for (const auto& widget : widgets) {
        EXPECT_EQ(widget.displayName(), "Watering Reminders");
        EXPECT_EQ(widget.descriptionText(), "Keep track of your green babies watering needs");
    }
}

TEST(LockScreenWidgetBundle, EntriesRoundTripThroughTheHostsJson) {
    const auto widget = configurations().at(1);
    // Flooring to whole seconds lets the entry compare equal after a round trip through a date
    // written without fractions.
    const PlantEntry entry{std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()),
                           Tasks{.todayTasks = list(Task{.name = "Fern", .day = 0})}};
    const widgethost::AnyEntry erased{entry.date, std::make_shared<const PlantEntry>(entry)};
    const auto json = widget.encode(erased);
    // Absent lists and fields are left out of the JSON rather than written as null.
    EXPECT_EQ(json["watering"].dump(), R"({"todayTasks":[{"name":"Fern","day":0}]})");
    auto decoded = widget.decode(foundation::JsonValue::parse(json.dump()));
    ASSERT_TRUE(decoded) << decoded.error();
    EXPECT_EQ(*static_cast<const PlantEntry*>(decoded->value.get()), entry);

    // A date that is not ISO 8601 makes decoding fail.
    EXPECT_FALSE(widget.decode(foundation::JsonValue::parse(R"({"date":"yesterday","watering":null})")));
    auto wrongType = widget.decode(foundation::JsonValue::parse(
        R"({"date":"2025-01-01T00:00:00Z","watering":{"todayTasks":[{"day":"1"}]}})"));
    ASSERT_FALSE(wrongType);
    EXPECT_NE(wrongType.error().find("typeMismatch"), std::string::npos) << wrongType.error();
}

TEST(LockScreenWidgetBundle, RendersEachFamilyAtThreePixelsPerPoint) {
    const PlantEntry entry{{}, Tasks{.upcomingTasks = list(task("Monstera", 7, 3), 2)}};
    const widgethost::AnyEntry erased{entry.date, std::make_shared<const PlantEntry>(entry)};
    struct Case {
        std::size_t widget;
        int width, height;
    };
    // The circular widget is 72 × 72 points and the rectangular one 160 × 72, so both are 216
    // pixels high at three pixels per point.
    for (const auto& [index, width, height] : std::vector<Case>{{0, 216, 216}, {1, 480, 216}}) {
        const auto widget = configurations().at(index);
        SCOPED_TRACE(widget.kind());
        const graphics::Image image = widgethost::drawEntry(widget, erased, widgetAssets(), 3);
        EXPECT_EQ(image.pixelWidth(), width);
        EXPECT_EQ(image.pixelHeight(), height);
        // More than a sliver differs from the lock screen around the widget.
        EXPECT_GT(testing_support::pixelsUnlikeTheCorner(image), width * height / 50);
    }
}
