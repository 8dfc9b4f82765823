#pragma once

#include "platform/foundation/formats/Json.h"
#include "platform/foundation/time/Clock.h"
#include "platform/widgethost/host/TimelineReloadPolicy.h"

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace dewdrophost {

// One entry as the extension wrote it: shown from `date` on, drawn from `json`.
struct HostEntry {
    foundation::Date date;
    foundation::JsonValue json;
};

// A timeline as the host keeps it, entries in date order.
struct HostTimeline {
    std::vector<HostEntry> entries;
    widgethost::TimelineReloadPolicy policy = widgethost::TimelineReloadPolicy::never();

    // The entry shown at `now`: the last one whose date has come, or the first
    // while none has (a timeline is asked for to be shown at once).
    const HostEntry* entryAt(foundation::Date now) const;
    // The date of the first entry still to come after `now`.
    std::optional<foundation::Date> nextEntryDate(foundation::Date now) const;
    // When the policy asks for the next timeline; none for `never`.
    std::optional<foundation::Date> policyReloadDate() const;
};

// More entries than any widget plans for; a longer answer is malformed.
inline constexpr std::size_t maximumTimelineEntries = 1024;

// Reads the extension's answer to "timeline" ({"entries": [...], "policy":
// {...}}); anything else is malformed, and the error says how.
std::expected<HostTimeline, std::string> parseTimelineAnswer(const foundation::JsonValue& answer);

} // namespace dewdrophost
