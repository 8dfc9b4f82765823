#pragma once

#include "platform/foundation/formats/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dewdrop {

// One plant's watering task. `day` reads in the light of the list holding the
// task: days left for an upcoming task, days past due for an overdue one.
struct Task {
    std::optional<std::int64_t> userPlantID;
    std::optional<std::string> name;
    std::optional<std::int64_t> intervalDays;
    std::optional<std::int64_t> day;

    bool operator==(const Task&) const = default;
};

// The user's task lists; an absent list differs from an empty one.
struct Tasks {
    std::optional<std::vector<Task>> overdueTasks;
    std::optional<std::vector<Task>> todayTasks;
    std::optional<std::vector<Task>> upcomingTasks;

    bool operator==(const Tasks&) const = default;
};

// The body of the backend's answer to the widget request.
struct GetWidgetResponse {
    std::optional<Tasks> watering;

    bool operator==(const GetWidgetResponse&) const = default;
};

} // namespace dewdrop

template <> struct foundation::JsonCoding<dewdrop::Task> {
    static constexpr auto fields = std::tuple{
        JsonField{"userPlantId", &dewdrop::Task::userPlantID},
        JsonField{"name", &dewdrop::Task::name},
        JsonField{"intervalDays", &dewdrop::Task::intervalDays},
        JsonField{"day", &dewdrop::Task::day},
    };
};

template <> struct foundation::JsonCoding<dewdrop::Tasks> {
    static constexpr auto fields = std::tuple{
        JsonField{"overdueTasks", &dewdrop::Tasks::overdueTasks},
        JsonField{"todayTasks", &dewdrop::Tasks::todayTasks},
        JsonField{"upcomingTasks", &dewdrop::Tasks::upcomingTasks},
    };
};

template <> struct foundation::JsonCoding<dewdrop::GetWidgetResponse> {
    static constexpr auto fields = std::tuple{JsonField{"watering", &dewdrop::GetWidgetResponse::watering}};
};
