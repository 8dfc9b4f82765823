/*
 * Turns the extension's timeline answer into a HostTimeline whose entries are sorted by date and
 * answers questions about it. parseTimelineAnswer checks the entries, their dates and the policy,
 * then stable-sorts the entries. entryAt, nextEntryDate and policyReloadDate then scan the sorted
 * entries and rely on that order.
 */
#include "app/dewdrop-host/core/HostTimeline.h"

#include "platform/widgethost/host/Iso8601.h"

#include <algorithm>

namespace dewdrophost {

using widgethost::TimelineReloadPolicy;

// The scan stops at the first entry still to come, and an entry dated exactly now counts as come.
// With entries at 10:00 and 11:00, 10:30 gives 10:00 and 9:00 gives the first entry.
const HostEntry* HostTimeline::entryAt(foundation::Date now) const {
    if (entries.empty())
        return nullptr;
    const HostEntry* shown = &entries.front();
    for (const auto& entry : entries) {
        if (entry.date > now)
            break;
        shown = &entry;
    }
    return shown;
}

// An entry dated exactly now is not returned, since it is already shown; past the last entry there
// is none.
std::optional<foundation::Date> HostTimeline::nextEntryDate(foundation::Date now) const {
    for (const auto& entry : entries) {
        if (entry.date > now)
            return entry.date;
    }
    return std::nullopt;
}

std::optional<foundation::Date> HostTimeline::policyReloadDate() const {
    switch (policy.kind()) {
    case TimelineReloadPolicy::Kind::after:
        return policy.date();
    // With sorted entries, the last entry has the latest date, so the reload comes once every
    // entry has been shown.
    case TimelineReloadPolicy::Kind::atEnd:
        if (entries.empty())
            return std::nullopt;
        return entries.back().date;
    case TimelineReloadPolicy::Kind::never:
        return std::nullopt;
    }
    // This is reached only for a kind value outside the three enum cases.
    return std::nullopt;
}

namespace {

std::expected<TimelineReloadPolicy, std::string> parsePolicy(const foundation::JsonValue& json) {
    if (!json.is_object())
        return std::unexpected("the policy is not an object");
    const auto kind = json.find("kind");
    if (kind == json.end() || !kind->is_string())
        return std::unexpected("the policy has no kind");
    const auto& name = kind->get_ref<const std::string&>();
    if (name == "atEnd")
        return TimelineReloadPolicy::atEnd();
    if (name == "never")
        return TimelineReloadPolicy::never();
    if (name == "after") {
        const auto date = json.find("date");
        if (date == json.end() || !date->is_string())
            return std::unexpected("the policy \"after\" has no date");
        const auto parsed = widgethost::parseIso8601(date->get_ref<const std::string&>());
        if (!parsed)
            return std::unexpected("the policy's date is not an ISO 8601 date");
        return TimelineReloadPolicy::after(*parsed);
    }
    // The name is cut to 32 characters so that a long value cannot flood the error.
    return std::unexpected("unknown policy \"" + name.substr(0, 32) + "\"");
}

} // namespace

std::expected<HostTimeline, std::string> parseTimelineAnswer(const foundation::JsonValue& answer) {
    if (!answer.is_object())
        return std::unexpected("the timeline is not an object");
    const auto entries = answer.find("entries");
    // An empty entries array is refused as well, so entryAt has something to show for any accepted
    // answer.
    if (entries == answer.end() || !entries->is_array() || entries->empty())
        return std::unexpected("the timeline has no entries");
    if (entries->size() > maximumTimelineEntries)
        return std::unexpected("the timeline has too many entries");
    const auto policyJson = answer.find("policy");
    if (policyJson == answer.end())
        return std::unexpected("the timeline has no policy");
    auto policy = parsePolicy(*policyJson);
    if (!policy)
        return std::unexpected(policy.error());

    HostTimeline timeline;
    timeline.policy = *policy;
    for (const auto& entry : *entries) {
        const auto date = entry.is_object() ? entry.find("date") : entry.end();
        if (!entry.is_object() || date == entry.end() || !date->is_string())
            return std::unexpected("an entry has no date");
        const auto parsed = widgethost::parseIso8601(date->get_ref<const std::string&>());
        if (!parsed)
            return std::unexpected("an entry's date is not an ISO 8601 date");
        // Each entry keeps its whole JSON object, date included, for drawing later.
        timeline.entries.push_back({*parsed, entry});
    }
    // The sort is stable, so entries with equal dates keep the answer's order. entryAt then shows
    // the last of them.
    std::stable_sort(timeline.entries.begin(), timeline.entries.end(),
                     [](const HostEntry& a, const HostEntry& b) { return a.date < b.date; });
    return timeline;
}

} // namespace dewdrophost
