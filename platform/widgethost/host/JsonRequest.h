#pragma once

#include "platform/foundation/Export.h"
#include "platform/foundation/formats/Json.h"
#include "platform/widgethost/host/HostRequest.h"

#include <expected>
#include <string>

namespace widgethost {

// Reads a request of `serve` from its JSON object: "command" and the command
// line's options as fields of their JSON type, e.g.
//
//     {"id": 7, "command": "timeline", "kind": "lockScreenRectangularWidget", "render": "w.png", "scale": 2}
//
// "id" belongs to the caller and is not looked at. A field the command does
// not take is refused, as on the command line, so a misspelt option is not
// silently dropped. The error says what is wrong.
PLATFORM_API std::expected<HostRequest, std::string> parseJsonRequest(const foundation::JsonValue& object);

} // namespace widgethost
