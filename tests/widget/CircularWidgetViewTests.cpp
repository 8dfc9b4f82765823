/*
 * Checks that the circular widget view draws the same three full-size colour layers, and no text,
 * for any entry: one with tasks, one with empty tasks, and one with no task data. The first entry
 * is laid out at 72 by 72 as the reference and its layers are checked one by one. Every entry's
 * outline is then compared with the reference outline.
 */
#include "tests/widget/WidgetTestSupport.h"
#include "widget/views/ReminderCircularWidgetView.h"

#include <gtest/gtest.h>

using namespace dewdrop;
using namespace widget_testing;
using widgethost::Element;

TEST(CircularWidgetView, EveryEntryDrawsTheSameLayeredBackground) {
    const std::vector<PlantEntry> entries{
        PlantEntry{{}, Tasks{.todayTasks = list(task("Fern", 7, 0), 3)}},
        PlantEntry{{}, Tasks{}},
        PlantEntry{{}, std::nullopt},
    };
    const Element reference = layOut(ReminderCircularWidgetView{entries.front()}, {72, 72});
    ASSERT_EQ(reference.kind, "zstack");
    ASSERT_EQ(reference.children.size(), 3u) << reference.outline();
    const std::vector<graphics::Color> layers{graphics::Color(0.118, 0.192, 0.258, 1),
                                              graphics::Color::black().withAlphaComponent(0.4),
                                              graphics::Color(1, 0.2, 0.2, 0.1)};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Element& layer = reference.children[i];
        EXPECT_EQ(layer.kind, "color");
        EXPECT_EQ(layer.color, layers[i]);
        EXPECT_EQ(layer.frame, (graphics::Rect{0, 0, 72, 72}));
        // Only the third layer blends by saturation; the two below it blend normally.
        EXPECT_EQ(layer.node->attributes.blendMode,
                  i == 2 ? widgethost::BlendMode::saturation : widgethost::BlendMode::normal);
    }
    EXPECT_TRUE(reference.texts().empty());
    for (const auto& entry : entries)
        EXPECT_EQ(layOut(ReminderCircularWidgetView{entry}, {72, 72}).outline(), reference.outline());
}
