/*
 * Holds the fixed widget reply as a raw string literal with static storage, so the returned view
 * stays valid for the whole run.
 */
#include "app/demo-backend/SampleTasks.h"

namespace demo {

std::string_view sampleWidgetBody() {
    return R"({
  "watering": {
    "overdueTasks": [
      {"userPlantId": 31, "name": "Pothos", "intervalDays": 5, "day": 2}
    ],
    "todayTasks": [
      {"userPlantId": 12, "name": "Fern", "intervalDays": 4, "day": 0},
      {"userPlantId": 18, "name": "Calathea", "intervalDays": 6, "day": 0}
    ],
    "upcomingTasks": [
      {"userPlantId": 7, "name": "Monstera", "intervalDays": 7, "day": 3},
      {"userPlantId": 9, "name": "Snake Plant", "intervalDays": 14, "day": 9}
    ]
  }
})";
}

} // namespace demo
