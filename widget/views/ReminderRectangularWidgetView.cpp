/*
 * Picks the rectangular widget's content from the entry.
 */
#include "widget/views/ReminderRectangularWidgetView.h"

#include "widget/viewmodel/ReminderWidgetViewModel.h"
#include "widget/views/AddPlantView.h"
#include "widget/views/ContentView.h"

namespace dewdrop {

widgethost::View ReminderRectangularWidgetView::body() const {
    if (!entry.watering)
        return AddPlantView();
    ReminderWidgetViewModel viewModel(entry);
    // A watering value whose lists are all absent or empty leaves plantCount at 0, so it also
    // shows the invitation.
    if (viewModel.plantCount < 1)
        return AddPlantView();
    return ContentView{std::move(viewModel)};
}

} // namespace dewdrop
