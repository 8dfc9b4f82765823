#pragma once

#include "platform/foundation/formats/Json.h"
#include "platform/widgethost/host/TimelineReloadPolicy.h"

#include <optional>
#include <string>

namespace dewdrophost {

// What one widget kind shows now, as every output receives it.
struct ShownWidget {
    std::string kind;
    // The entry shown; none before the first timeline came.
    std::optional<foundation::JsonValue> entry;
    // The policy of the timeline the entry is from.
    widgethost::TimelineReloadPolicy::Kind policy = widgethost::TimelineReloadPolicy::Kind::never;
    // Why the last request failed; empty when it did not.
    std::string error;
    // Whether the companion app holds a credential for the extension.
    bool signedIn = true;

    bool operator==(const ShownWidget&) const = default;
};

// Somewhere a widget is shown: files, a status bar, a window. It is told each
// time what a kind shows changes.
class HostOutput {
public:
    virtual ~HostOutput() = default;
    virtual void show(const ShownWidget& widget) = 0;
};

} // namespace dewdrophost
