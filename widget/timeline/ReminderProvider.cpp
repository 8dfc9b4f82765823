/*
 * Answers the host's placeholder, snapshot and timeline requests with one PlantEntry each. The
 * host-facing overloads wrap the host context in a live ReminderContext and forward to the context
 * overloads, which tests call with their own. Each non-preview request fetches the widget data
 * through the context, and the callback stamps the entry with the clock's time when the answer
 * arrives. Completions pass through once(), so a fetch that calls back twice still completes only
 * once.
 */
#include "widget/timeline/ReminderProvider.h"

#include "platform/foundation/process/StandardOutput.h"

#include <memory>

namespace dewdrop {

namespace {

// Wraps a completion so that it runs at most once, whatever its caller does.
template <typename Value> std::function<void(Value)> once(std::function<void(Value)> completion) {
    // The pending completion sits behind a shared_ptr, so every copy of the wrapper sees the same
    // slot.
    auto pending = std::make_shared<std::function<void(Value)>>(std::move(completion));
    return [pending](Value value) {
        // exchange empties the slot before calling it; a second call finds an empty function and
        // does nothing.
        if (auto completion = std::exchange(*pending, nullptr))
            completion(std::move(value));
    };
}

// A failure is only printed; the caller still gets an entry without tasks.
void report(const APIClientError& error) {
    foundation::printLine(error.localizedDescription());
}

// The next local midnight: the start of today, by a fresh reading of the
// clock, plus one calendar day (so a day of 23 or 25 hours counts as one).
widgethost::TimelineReloadPolicy nextMidnight(const ReminderContext& context) {
    // The clock is read again here, so an answer that arrives late still gets the midnight after
    // its own arrival.
    const auto today = context.calendar.startOfDay(context.clock->now());
    // Example: at 22:30, the start of the day is 00:00 today, and one day later is the coming
    // midnight.
    if (auto midnight = context.calendar.addingDays(1, today))
        return widgethost::TimelineReloadPolicy::after(*midnight);
    // If the calendar cannot add the day, the host reloads once the timeline's entries run out.
    return widgethost::TimelineReloadPolicy::atEnd();
}

} // namespace

PlantEntry ReminderProvider::placeholder(const widgethost::TimelineProviderContext& context) const {
    return placeholder(ReminderContext::live(context.isPreview));
}

void ReminderProvider::getSnapshot(const widgethost::TimelineProviderContext& context,
                                   std::function<void(PlantEntry)> completion) const {
    getSnapshot(ReminderContext::live(context.isPreview), std::move(completion));
}

void ReminderProvider::getTimeline(const widgethost::TimelineProviderContext& context,
                                   std::function<void(widgethost::Timeline<PlantEntry>)> completion) const {
    getTimeline(ReminderContext::live(context.isPreview), std::move(completion));
}

// No tasks, so the view shows its empty state; no fetch is made.
PlantEntry ReminderProvider::placeholder(const ReminderContext& context) const {
    return PlantEntry{context.clock->now(), std::nullopt};
}

void ReminderProvider::getSnapshot(const ReminderContext& context,
                                   std::function<void(PlantEntry)> completion) const {
    auto complete = once(std::move(completion));
    // The gallery preview answers at once with the placeholder and never touches the network.
    if (context.isPreview) {
        complete(placeholder(context));
        return;
    }
    // The context and the completion are captured by value, so the callback owns what it needs
    // whenever it runs.
    context.fetchWidgetData([context, complete](APIManager::WidgetDataResult result) {
        if (!result) {
            report(result.error());
            complete(PlantEntry{context.clock->now(), std::nullopt});
            return;
        }
        complete(PlantEntry{context.clock->now(), std::move(result->watering)});
    });
}

void ReminderProvider::getTimeline(const ReminderContext& context,
                                   std::function<void(widgethost::Timeline<PlantEntry>)> completion) const {
    auto complete = once(std::move(completion));
    context.fetchWidgetData([context, complete](APIManager::WidgetDataResult result) {
        std::vector<PlantEntry> entries;
        // A successful answer without task lists means there is nothing to track, so no reload is
        // scheduled.
        if (result && !result->watering) {
            entries.push_back(PlantEntry{context.clock->now(), std::nullopt});
            complete({std::move(entries), widgethost::TimelineReloadPolicy::never()});
            return;
        }
        if (result) {
            entries.push_back(PlantEntry{context.clock->now(), std::move(result->watering)});
        } else {
            // On failure the entry has no tasks, but the reload is still scheduled so the widget
            // retries after midnight.
            report(result.error());
            entries.push_back(PlantEntry{context.clock->now(), std::nullopt});
        }
        // Example: with tasks fetched at 14:00, the one entry is dated 14:00 and the reload is at
        // the next local midnight.
        complete({std::move(entries), nextMidnight(context)});
    });
}

} // namespace dewdrop
