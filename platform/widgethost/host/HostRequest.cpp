/*
 * Maps each HostCommand to the name it has on the command line and in serve requests.
 */
#include "platform/widgethost/host/HostRequest.h"

namespace widgethost {

std::string_view commandName(HostCommand command) {
    switch (command) {
    case HostCommand::widgets:
        return "widgets";
    case HostCommand::placeholder:
        return "placeholder";
    case HostCommand::snapshot:
        return "snapshot";
    case HostCommand::timeline:
        return "timeline";
    case HostCommand::render:
        return "render";
    }
    // Only a value outside the enumerators reaches this, and it gets an empty name.
    return "";
}

} // namespace widgethost
