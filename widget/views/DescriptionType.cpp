/*
 * Picks the description kind from a model's reminder type, carrying its day and interval.
 */
#include "widget/views/DescriptionType.h"

namespace dewdrop {

DescriptionType DescriptionType::from(const ReminderWidgetViewModel& viewModel) {
    switch (viewModel.type) {
    case ReminderType::upcoming:
        return upcoming(viewModel.day, viewModel.intervalDay);
    case ReminderType::overdue:
        return overdue(viewModel.day);
    case ReminderType::today:
    case ReminderType::addPlant:
        return today();
    }
    // Reached only when the enum holds a value outside its enumerators.
    return today();
}

} // namespace dewdrop
