/*
 * Encodes and decodes a PlantEntry for the host's timeline storage. Only the tasks are written
 * under "watering"; the entry's date comes back from the host as an argument.
 */
#include "widget/timeline/PlantEntry.h"

void widgethost::TimelineEntryCoding<dewdrop::PlantEntry>::encode(const dewdrop::PlantEntry& entry,
                                                                  foundation::OrderedJsonValue& object) {
    // The tasks are encoded with their own JSON coding, so the keys match the backend's.
    object["watering"] = foundation::Json::encodeValue(entry.watering);
}

std::expected<dewdrop::PlantEntry, std::string>
widgethost::TimelineEntryCoding<dewdrop::PlantEntry>::decode(const foundation::JsonValue& object,
                                                             foundation::Date date) {
    // The entry's "watering" reads exactly as the backend's body does.
    auto body = foundation::Json::decodeValue<dewdrop::GetWidgetResponse>(object);
    // A decode failure becomes the error's description, as the coding's string error requires.
    if (!body)
        return std::unexpected(body.error().description());
    // The entry's date is the one the host passed in, not a value read from the JSON.
    return dewdrop::PlantEntry{date, std::move(body->watering)};
}
