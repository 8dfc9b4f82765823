#pragma once

#include "widget/timeline/PlantEntry.h"
#include "widget/viewmodel/ReminderType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dewdrop {

// The one reminder the rectangular widget shows for an entry. The list is
// chosen by priority (today, then overdue, then upcoming; only a present,
// non-empty list counts) and its first task stands for the whole list.
struct ReminderWidgetViewModel {
    // The most plants a reminder counts; more show as this many.
    static constexpr std::int64_t maximumPlantCount = 9;

    std::string plantName;
    std::string plantTitle;
    std::vector<std::int64_t> userPlantId;
    std::int64_t day = 0;
    std::int64_t intervalDay = 0;
    std::int64_t plantCount = 0;
    bool showOverdue = false;
    ReminderType type = ReminderType::addPlant;

    // The empty model: nothing to remind of.
    ReminderWidgetViewModel() = default;
    explicit ReminderWidgetViewModel(const PlantEntry& entry);

    bool operator==(const ReminderWidgetViewModel&) const = default;

private:
    void fill(const std::vector<Task>& tasks);
};

} // namespace dewdrop
