#pragma once

#include "platform/widgethost/view/View.h"
#include "widget/timeline/PlantEntry.h"

namespace dewdrop {

// The rectangular lock-screen widget: the reminder of the entry, or the
// invitation to add plants when there is nothing to remind of.
struct ReminderRectangularWidgetView {
    PlantEntry entry;

    widgethost::View body() const;
};

} // namespace dewdrop
