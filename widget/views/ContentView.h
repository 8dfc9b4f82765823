#pragma once

#include "platform/widgethost/view/View.h"
#include "widget/viewmodel/ReminderWidgetViewModel.h"

namespace dewdrop {

// The reminder: a heading row (drop icon, plant name or "Upcoming", and a
// badge with the number of further plants) over the detail lines.
struct ContentView {
    ReminderWidgetViewModel viewModel;

    widgethost::View body() const;

private:
    widgethost::View headingRow() const;
};

} // namespace dewdrop
