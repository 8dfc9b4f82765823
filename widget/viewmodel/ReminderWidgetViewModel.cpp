/*
 * Turns an entry's watering lists into the reminder fields. The constructor picks one list and
 * sets the type. It also sets showOverdue before calling fill. fill then copies the first task's
 * details, every task's plant ID and a capped count.
 */
#include "widget/viewmodel/ReminderWidgetViewModel.h"

#include "widget/strings/LockWidgetStrings.h"

#include <algorithm>

namespace dewdrop {

namespace {

// An absent list and an empty list both count as holding no tasks, so neither can be picked.
bool holdsTasks(const std::optional<std::vector<Task>>& list) {
    return list && !list->empty();
}

} // namespace

ReminderWidgetViewModel::ReminderWidgetViewModel(const PlantEntry& entry) {
    // Without watering data the model stays the default add-plant one, with plantCount 0.
    if (!entry.watering)
        return;
    const Tasks& watering = *entry.watering;
    if (holdsTasks(watering.todayTasks)) {
        type = ReminderType::today;
        fill(*watering.todayTasks);
    } else if (holdsTasks(watering.overdueTasks)) {
        type = ReminderType::overdue;
        // This must precede fill, which reads showOverdue to choose the title.
        showOverdue = true;
        fill(*watering.overdueTasks);
    } else if (holdsTasks(watering.upcomingTasks)) {
        type = ReminderType::upcoming;
        fill(*watering.upcomingTasks);
    }
}

void ReminderWidgetViewModel::fill(const std::vector<Task>& tasks) {
    const Task& first = tasks.front();
    const auto count = static_cast<std::int64_t>(tasks.size());
    plantName = first.name.value_or("");
    if (showOverdue)
        plantTitle = LockWidgetStrings::overdue();
    else if (count >= 2)
        plantTitle = LockWidgetStrings::plants();
    else
        plantTitle = plantName;
    for (const auto& task : tasks) {
        if (task.userPlantID)
            userPlantId.push_back(*task.userPlantID);
    }
    // A missing day or interval becomes -1, not the default 0.
    day = first.day.value_or(-1);
    intervalDay = first.intervalDays.value_or(-1);
    // The list is non-empty, so the count is at least 1; twelve tasks give 9.
    plantCount = std::min(count, maximumPlantCount);
}

} // namespace dewdrop
