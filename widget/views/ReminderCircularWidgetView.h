#pragma once

#include "platform/widgethost/view/View.h"
#include "widget/timeline/PlantEntry.h"

namespace dewdrop {

// The circular lock-screen widget: the layered background and nothing on it,
// whatever the entry holds.
struct ReminderCircularWidgetView {
    PlantEntry entry;

    widgethost::View body() const;
};

} // namespace dewdrop
