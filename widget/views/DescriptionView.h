#pragma once

#include "platform/widgethost/view/View.h"
#include "widget/viewmodel/ReminderWidgetViewModel.h"
#include "widget/views/DescriptionType.h"

namespace dewdrop {

// The two detail lines under the heading:
//
//   today     "is thirsty."        / arrow, "Today"
//   overdue   "is very thirsty!"   / "Overdue", arrow, "3d"
//   upcoming  "In", arrow, "3d"    / the progress bar (interval of 2 days or more)
//   upcoming  drop, plant name     / nothing (interval of 1 day or less)
struct DescriptionView {
    ReminderWidgetViewModel viewModel;
    DescriptionType type;

    widgethost::View body() const;

private:
    widgethost::View firstLine() const;
    widgethost::View secondLine() const;
};

} // namespace dewdrop
