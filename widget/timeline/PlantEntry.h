#pragma once

#include "backend/WidgetPayload.h"
#include "platform/foundation/formats/Json.h"
#include "platform/foundation/time/Clock.h"
#include "platform/widgethost/host/TimelineEntryCoding.h"

#include <expected>
#include <optional>
#include <string>

namespace dewdrop {

// One entry of a widget's timeline: when it becomes current (the moment it
// was built) and the user's watering tasks, absent for the placeholder, the
// preview, a failed fetch and an answer without task lists.
struct PlantEntry {
    foundation::Date date;
    std::optional<Tasks> watering;

    bool operator==(const PlantEntry&) const = default;
};

} // namespace dewdrop

// The host writes an entry as {"date": …, "watering": null | {…}}, the tasks
// with the backend's keys and without their absent fields.
template <> struct widgethost::TimelineEntryCoding<dewdrop::PlantEntry> {
    static void encode(const dewdrop::PlantEntry& entry, foundation::OrderedJsonValue& object);
    static std::expected<dewdrop::PlantEntry, std::string> decode(const foundation::JsonValue& object,
                                                                  foundation::Date date);
};
