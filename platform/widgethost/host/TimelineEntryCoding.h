#pragma once

#include "platform/foundation/formats/Json.h"
#include "platform/foundation/time/Clock.h"

#include <expected>
#include <string>

namespace widgethost {

// How the host writes an entry as JSON and reads it back. The host writes the
// "date" itself; a widget specialises this for its entry type to add its other
// fields:
//
//   template <> struct widgethost::TimelineEntryCoding<PlantEntry> {
//       static void encode(const PlantEntry& entry, foundation::OrderedJsonValue& object);
//       static std::expected<PlantEntry, std::string> decode(const foundation::JsonValue& object,
//       foundation::Date date);
//   };
template <typename Entry> struct TimelineEntryCoding;

} // namespace widgethost
